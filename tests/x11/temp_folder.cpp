/*
 * Makes a uniquely named temporary folder, lists what is in it at any depth, and reads whole files
 * as text.
 */
#include "temp_folder.h"

#include <QDir>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velm::x11 {

TempFolder::TempFolder(const std::string& purpose)
    : folder_(QDir::tempPath() + "/velm-" + QString::fromStdString(purpose) + "-XXXXXX"),
      path_(folder_.path().toStdString()) {
    if (!folder_.isValid()) throw std::runtime_error("cannot make a folder: " + folder_.errorString().toStdString());
}

std::vector<std::string> TempFolder::contents() const {
    std::vector<std::string> names;
    // A file "kept" in a folder "outside" is listed as "outside" and "outside/kept", in no fixed
    // order.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_))
        names.push_back(entry.path().lexically_relative(path_).string());
    return names;
}

std::string textOf(const std::filesystem::path& file) {
    std::stringstream text;
    // A file that cannot be opened adds nothing, so the result is empty.
    text << std::ifstream(file).rdbuf();
    return text.str();
}

}  // namespace velm::x11
