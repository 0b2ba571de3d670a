// The build step that writes the short-form tween classes: tween_class_create_tool OUTPUT_FOLDER.
// Exits 1 when a file could not be written, so that the build stops there.

#include <iostream>

#include "framework/tween/shortcuts/TweenClassCreateTool.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT_FOLDER\n";
        return 2;
    }
    kesh::KeshGame::Tween::TweenClassCreateTool tool;
    tool.outputFolder = argv[1];
    bool written = true;
    tool.log = [&written](const std::string& line) {
        if (line != "创建完成") written = false;
        (written ? std::cout : std::cerr) << line << '\n';
    };
    return tool.CreateAll() && written ? 0 : 1;
}
