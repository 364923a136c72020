// Writes every sound clip of the game as <folder>/<name>.wav.
#include "tools/sfx/Clips.h"
#include "tools/sfx/Synth.h"
#include "tools/sfx/WavWriter.h"

#include <cstring>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    // Arguments in another form end with exit code 2, a folder or file that cannot be written with
    // 1.
    if (argc != 3 || std::strcmp(argv[1], "--output") != 0) {
        std::cerr << "usage: quibblix-sfx --output <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[2];
    // With an error_code, an already existing folder is no error and a failure is reported here
    // instead of thrown.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "quibblix-sfx: cannot create " << folder << ": " << error.message() << "\n";
        return 1;
    }
    for (const auto& recipe : Quibblix::Sfx::AllClips()) {
        const std::string path = (folder / (recipe.name + ".wav")).string();
        const std::string failure = Quibblix::Sfx::WriteWav(path, recipe.make(), Quibblix::Sfx::SAMPLE_RATE);
        // The first clip that fails ends the run; files written before it stay.
        if (!failure.empty()) {
            std::cerr << "quibblix-sfx: " << path << ": " << failure << "\n";
            return 1;
        }
    }
    return 0;
}
