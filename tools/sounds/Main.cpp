/*
 * Writes the sound bank as WAV files into the folder given as the only argument. MakeSoundBank
 * finishes the whole list before the first write, so a misspelt note ends the run with no file
 * written.
 */
#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "common/Files.h"
#include "sounds/SoundBank.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr,
                   "Usage: quillory-sounds <output folder>\n"
                   "The shipped sounds are made by: quillory-sounds assets/sounds\n");
        return EXIT_FAILURE;
    }
    try {
        for (const tools::Sound& sound : tools::MakeSoundBank()) {
            const auto file = std::filesystem::path(argv[1]) / (sound.name + ".wav");
            tools::WriteFile(file, sound.track.ToWav());
            fmt::print("{}\n", file.string());
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
