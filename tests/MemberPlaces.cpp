// Reads every header and source file of src/ and fails on a member of a class
// (or a function of a namespace) defined outside the folder of the header that
// declares it, naming the file and line. A folder's classes are its own: code
// above a folder calls what the folder offers and never adds to it, so the
// include order (IncludeOrder.cpp) is also the order of calls at link time.
//
// Usage: fundlark_member_places <src folder>
#include "SourceTree.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using SourceTree::folderOf;

// Every file but the widget guard's stand-in headers.
std::vector<SourceTree::File> readSources(const fs::path &root)
{
    std::vector<SourceTree::File> files = SourceTree::read(root);
    std::erase_if(files, [](const SourceTree::File &file) {
        return file.path.starts_with("core/nowidgets/");
    });
    return files;
}

// The folders whose headers declare each class, struct or namespace at the
// start of a line (not a forward declaration).
std::map<std::string, std::set<std::string>>
declaringFolders(const std::vector<SourceTree::File> &files)
{
    const std::regex declaration(
        R"re(^(?:class|struct|namespace)\s+(?:\[\[\w+\]\]\s+)?(?:[A-Z_]+_EXPORT\s+)?(\w+)\b(?!\s*;))re");
    std::map<std::string, std::set<std::string>> folders;
    for (const SourceTree::File &file : files) {
        if (!file.path.ends_with(".h"))
            continue;
        for (const std::string &line : file.lines) {
            std::smatch match;
            if (std::regex_search(line, match, declaration))
                folders[match[1].str()].insert(folderOf(file.path));
        }
    }
    return folders;
}

} // namespace

int main(int argc, char **argv)
{
    const std::optional<fs::path> root = SourceTree::rootFrom(argc, argv);
    if (!root)
        return 2;
    const std::string shownRoot = SourceTree::shownRoot(*root);
    const std::vector<SourceTree::File> files = readSources(*root);
    const std::map<std::string, std::set<std::string>> declared = declaringFolders(files);

    // A definition starts its line with the qualified name, or with the
    // return type before it: "Type Owner::member(" or "Owner::Owner(".
    const std::regex definition(R"re(((?:\w+::)+)(~?\w+|operator\s*[^\s(]+)\s*$)re");
    int failures = 0;
    int definitions = 0;
    for (const SourceTree::File &file : files) {
        if (!file.path.ends_with(".cpp"))
            continue;
        const std::string folder = folderOf(file.path);
        for (std::size_t index = 0; index < file.lines.size(); ++index) {
            const std::string &line = file.lines[index];
            if (line.empty() || std::isspace(static_cast<unsigned char>(line.front()))
                || line.starts_with("#") || line.starts_with("//") || line.ends_with(";"))
                continue;
            const auto paren = line.find('(');
            if (paren == std::string::npos)
                continue;
            std::smatch match;
            const std::string head = line.substr(0, paren);
            if (!std::regex_search(head, match, definition))
                continue;
            const std::string qualifier = match[1].str();
            const std::string owner = qualifier.substr(0, qualifier.find("::"));
            const auto found = declared.find(owner);
            if (found == declared.end())
                continue; // Qt's or the standard library's
            ++definitions;
            if (found->second.contains(folder))
                continue;
            std::printf("%s%s:%zu: defines %s%s, which %s/ declares\n", shownRoot.c_str(),
                        file.path.c_str(), index + 1, qualifier.c_str(), match[2].str().c_str(),
                        found->second.begin()->c_str());
            ++failures;
        }
    }
    std::printf("%d definitions in %zu files read, %d failures\n", definitions, files.size(),
                failures);
    return failures == 0 ? 0 : 1;
}
