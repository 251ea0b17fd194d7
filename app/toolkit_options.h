// Where Qt will open the lesson's window: its own options on the command
// line, else its environment variables.
#pragma once

#include <string>

namespace velm {

struct ToolkitOptions {
    // -platform, else QT_QPA_PLATFORM, else Qt's default: "xcb".
    std::string platforms;
    // -platformpluginpath, else QT_QPA_PLATFORM_PLUGIN_PATH: a folder of
    // platforms besides Qt's own; may be empty.
    std::string pluginFolder;
    // -display, which only the X11 platform reads, else DISPLAY; may be empty.
    std::string display;
};

// Read as Qt reads them: "-name value" or "--name value", the last given
// winning, one at the end without its value ignored.
ToolkitOptions toolkitOptions(int argc, char** argv);

}  // namespace velm
