// Reads every #include "..." line of src/ and fails on one that points up the
// order of folders below, naming the file and line; then checks that the
// folders of src/core include each other without a circle. Folders lower in
// the list are built on by those above; a folder may include itself and any
// folder listed before it. The order is the one the design describes
// (Layers); a new folder takes its place here.
//
// Usage: fundlark_include_order <src folder>
#include "SourceTree.h"

#include <algorithm>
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

// Bottom first. Entries sharing a number are one layer.
struct Place
{
    const char *folder;
    int rank;
};

constexpr Place kOrder[] = {
    {"core", 0}, // the generated build settings
    {"core/base", 0},
    {"core/platform", 1},
    {"core/texts", 2},
    {"core/prefs", 3},
    {"core/document", 4},
    // The subsystems, each on those before it.
    {"core/controls", 5},
    {"core/yearsummary", 6},
    {"core/undo", 7},
    {"core/search", 8},
    {"core/groups", 9},
    {"core/entryeditor", 10},
    {"core/register", 11},
    {"core/autoitems", 12},
    {"core/find", 13},
    {"core/importexport", 14},
    {"core/graphs/drawing", 15},
    {"core/graphs/reports", 16},
    {"core/graphs/customise", 17},
    {"core/about", 18},
    {"core/docwindow", 19},
    {"core/app", 20},
    {"ui", 21}, // every folder of ui/ is one layer over all of core
    {"", 22}, // main.cpp
};

std::optional<int> rankOf(const std::string &folder)
{
    const bool inUi = folder == "ui" || folder.starts_with("ui/");
    for (const Place &place : kOrder) {
        if (folder == place.folder || (inUi && std::string(place.folder) == "ui"))
            return place.rank;
    }
    return std::nullopt;
}

using SourceTree::folderOf;

struct Include
{
    std::string file;
    int line;
    std::string target;
};

// Finds a circle among the folders of src/core through their includes, by a
// depth-first walk; returns it (first folder repeated last) or nothing.
std::vector<std::string> findCircle(const std::map<std::string, std::set<std::string>> &edges)
{
    std::map<std::string, int> state; // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> path;
    std::vector<std::string> circle;
    auto visit = [&](auto &&self, const std::string &folder) -> bool {
        state[folder] = 1;
        path.push_back(folder);
        const auto found = edges.find(folder);
        if (found != edges.end()) {
            for (const std::string &next : found->second) {
                if (state[next] == 1) {
                    const auto start = std::find(path.begin(), path.end(), next);
                    circle.assign(start, path.end());
                    circle.push_back(next);
                    return true;
                }
                if (state[next] == 0 && self(self, next))
                    return true;
            }
        }
        path.pop_back();
        state[folder] = 2;
        return false;
    };
    for (const auto &[folder, targets] : edges) {
        if (state[folder] == 0 && visit(visit, folder))
            return circle;
    }
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    const std::optional<fs::path> root = SourceTree::rootFrom(argc, argv);
    if (!root)
        return 2;
    const std::string shownRoot = SourceTree::shownRoot(*root);
    const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> includes;
    std::set<std::string> folders;
    for (const SourceTree::File &file : SourceTree::read(*root)) {
        folders.insert(folderOf(file.path));
        for (std::size_t index = 0; index < file.lines.size(); ++index) {
            std::smatch match;
            if (std::regex_search(file.lines[index], match, includeLine))
                includes.push_back({file.path, int(index + 1), match[1].str()});
        }
    }

    int failures = 0;
    for (const std::string &folder : folders) {
        if (folder.starts_with("core/nowidgets"))
            continue; // the widget guard's stand-in headers, never included
        if (!rankOf(folder)) {
            std::printf("%s%s/: a folder with no place in the include order; add it to %s\n",
                        shownRoot.c_str(), folder.c_str(), __FILE__);
            ++failures;
        }
    }

    std::map<std::string, std::set<std::string>> coreEdges;
    for (const Include &include : includes) {
        const std::string from = folderOf(include.file);
        const std::string to = folderOf(include.target);
        // Only our own headers: a path that starts with one of our folders.
        if (!include.target.starts_with("core/") && !include.target.starts_with("ui/"))
            continue;
        const std::optional<int> fromRank = rankOf(from);
        const std::optional<int> toRank = rankOf(to);
        if (!fromRank || !toRank) {
            if (!toRank) {
                std::printf("%s%s:%d: includes %s, from a folder with no place in the order\n",
                            shownRoot.c_str(), include.file.c_str(), include.line,
                            include.target.c_str());
                ++failures;
            }
            continue;
        }
        if (*toRank > *fromRank) {
            std::printf("%s%s:%d: includes %s, which lies above %s/ in the include order\n",
                        shownRoot.c_str(), include.file.c_str(), include.line,
                        include.target.c_str(), from.c_str());
            ++failures;
        }
        if (from != to && from.starts_with("core") && to.starts_with("core"))
            coreEdges[from].insert(to);
    }

    const std::vector<std::string> circle = findCircle(coreEdges);
    if (!circle.empty()) {
        std::string text;
        for (const std::string &folder : circle)
            text += (text.empty() ? "" : " -> ") + folder;
        std::printf("folders of src/core include each other in a circle: %s\n", text.c_str());
        ++failures;
    }

    std::printf("%zu includes in %zu folders read, %d failures\n", includes.size(), folders.size(),
                failures);
    return failures == 0 ? 0 : 1;
}
