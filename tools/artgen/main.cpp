// Draws every picture of the lesson and writes it into the given folder.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "catalogue.h"

// Joins the cam and pump pictures into one list and writes them one by one into the folder named
// by the sole argument, creating it and its parents if needed. Returns 2 for a wrong argument
// count and 1 once a stream reports failure, with earlier files left in place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: velm-artgen OUTPUT-FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    auto assets = artgen::camAssets();
    for (auto& a : artgen::pumpAssets()) assets.push_back(std::move(a));
    for (const auto& asset : assets) {
        std::ofstream out(folder / asset.fileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(asset.bytes.data()),
                  static_cast<std::streamsize>(asset.bytes.size()));
        if (!out) {
            std::cerr << "velm-artgen: cannot write " << (folder / asset.fileName) << "\n";
            return 1;
        }
    }
    return 0;
}
