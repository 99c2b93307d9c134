#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "engine/base/Task.h"

namespace engine {

// A picture that is known to be there and readable, named by its path below assets/.
struct Sprite {
    std::string reference;

    explicit operator bool() const { return !reference.empty(); }
    bool operator==(const Sprite&) const = default;
};

// What ships inside the program: the files of data/ and assets/.
class Assets {
public:
    // By its name below data/, such as "levels.json". Throws if there is no such file.
    static std::string ReadData(const std::string& name);

    // Reads the picture off the main thread. The task fails if it is missing or damaged.
    static Task<Sprite> LoadSprite(const std::string& reference);

    // Where Qt finds a file below assets/.
    static QString PathOf(const QString& reference) { return ":/assets/" + reference; }

    // For a file that has been read: the system may take back the memory that holds it, and reads it from the
    // program again should it be wanted again. Files are read once or seldom, so they need not stay resident.
    static void LetGo(const QString& path);

    // A data file as the program holds it, for as long as it runs, without a copy. Throws if there is no such file
    // stored as it stands.
    static std::string_view Embedded(const std::string& name);
    // For bytes of such a file that have been read: the system may take back the pages that hold them.
    static void LetGo(std::string_view embedded);
};

}  // namespace engine
