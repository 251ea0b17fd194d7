#pragma once

#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <vector>

namespace velm::x11 {

// A fresh, empty folder under the system's temporary folder, removed with
// everything in it when this goes away.
class TempFolder {
public:
    explicit TempFolder(const std::string& purpose);

    const std::filesystem::path& path() const { return path_; }
    // Everything in it, files and folders, relative to it.
    std::vector<std::string> contents() const;

private:
    QTemporaryDir folder_;
    std::filesystem::path path_;
};

// What a file holds, or nothing if there is no such file.
std::string textOf(const std::filesystem::path& file);

}  // namespace velm::x11
