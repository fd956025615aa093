// The source files of a tree as the structure checks read them: every .h and
// .cpp below a folder given on the command line, named from that folder
// ("core/document/Document.h"), line by line.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace SourceTree {

struct File
{
    std::string path; // from the folder given
    std::vector<std::string> lines;
};

inline std::string folderOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The folder the one argument names, or nothing after telling why on stderr.
inline std::optional<std::filesystem::path> rootFrom(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <src folder>\n", argv[0]);
        return std::nullopt;
    }
    std::filesystem::path root(argv[1]);
    if (!std::filesystem::is_directory(root)) {
        std::fprintf(stderr, "%s is not a folder\n", argv[1]);
        return std::nullopt;
    }
    return root;
}

// How a file is named in a report: from the folder's own name ("src/core/..."),
// as a reader finds it.
inline std::string shownRoot(const std::filesystem::path &root)
{
    return std::filesystem::weakly_canonical(root).filename().string() + '/';
}

inline std::vector<File> read(const std::filesystem::path &root)
{
    std::vector<File> files;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        File file {entry.path().lexically_relative(root).generic_string(), {}};
        std::ifstream in(entry.path());
        for (std::string text; std::getline(in, text);)
            file.lines.push_back(text);
        files.push_back(std::move(file));
    }
    return files;
}

} // namespace SourceTree
