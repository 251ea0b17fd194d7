#include "toolkit_options.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace velm {
namespace {

std::string variable(const char* name, const char* otherwise = "") {
    const char* value = std::getenv(name);
    return value && *value ? value : otherwise;
}

// The option's name without its dashes; empty for a plain argument.
std::string_view optionName(std::string_view argument) {
    if (!argument.starts_with('-')) return {};
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    return argument;
}

bool oneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

ToolkitOptions toolkitOptions(int argc, char** argv) {
    ToolkitOptions options{variable("QT_QPA_PLATFORM", "xcb"), variable("QT_QPA_PLATFORM_PLUGIN_PATH"),
                           variable("DISPLAY")};
    // The application takes its options, and their values, out of the
    // command line first; the X11 platform reads what is left.
    std::vector<std::string_view> left;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = optionName(argv[i]);
        const bool x11 = options.platforms == "xcb";
        if (!oneOf(name, {"platform", "platformpluginpath", "platformtheme", "qwindowgeometry", "qwindowtitle",
                          "qwindowicon"}) &&
            !(x11 && oneOf(name, {"geometry", "title", "icon"}))) {
            left.push_back(argv[i]);
            continue;
        }
        if (++i == argc) break;
        if (name == "platform") options.platforms = argv[i];
        if (name == "platformpluginpath") options.pluginFolder = argv[i];
    }
    for (std::size_t i = 0; i + 1 < left.size(); ++i) {
        const std::string_view name = optionName(left[i]);
        if (!oneOf(name, {"display", "name", "visual"})) continue;
        // An empty name leaves X11 with DISPLAY.
        if (name == "display" && !left[i + 1].empty()) options.display = left[i + 1];
        ++i;
    }
    return options;
}

}  // namespace velm
