/*
 * Turns the word lists into two JSON files, one of classic and one of daily levels.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "common/Files.h"
#include "levels/LevelGenerator.h"

namespace {

void Generate(tools::LevelGenerator& generator, const std::vector<tools::LevelRecipe>& plan,
              const std::filesystem::path& file) {
    const auto showProgress = [&](int done, int total) {
        fmt::print("\r{}: level {} of {}{}", file.string(), done, total, done == total ? "\n" : "");
        // The line has no line break until the last level, so without this it could stay in the
        // buffer.
        std::fflush(stdout);
    };
    // Writing starts only when all levels are made, so a recipe that fails leaves the file as it
    // was.
    tools::WriteFile(file, generator.MakeFile(plan, showProgress));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr,
                   "Usage: quillory-levels <folder of the word lists> <output folder>\n"
                   "The shipped levels are made by: quillory-levels tools/levels data\n");
        return EXIT_FAILURE;
    }
    try {
        const tools::Vocabulary vocabulary(tools::Vocabulary::kInstalledScowl, argv[1]);
        const std::filesystem::path output = argv[2];
        tools::LevelGenerator generator(vocabulary);
        // One generator makes both files: the daily levels avoid the letter sets of the classic
        // ones, so swapping the calls would change the results.
        Generate(generator, tools::ClassicPlan(), output / "levels.json");
        Generate(generator, tools::DailyPlan(), output / "daily_challenge.json");
    } catch (const std::exception& error) {
        fmt::print(stderr, "\n{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
