#include "temp_folder.h"

#include <stdlib.h>

#include <stdexcept>

namespace velm::x11 {

TempFolder::TempFolder(const std::string& purpose) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("velm-" + purpose + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder from " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempFolder::contents() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_))
        names.push_back(entry.path().lexically_relative(path_).string());
    return names;
}

}  // namespace velm::x11
