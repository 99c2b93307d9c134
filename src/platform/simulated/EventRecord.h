/*
 * Keeps a bounded history of named events in memory, so that what was sent can be looked up
 * afterwards by name or in order.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace platform {

// The latest events that a stand-in was sent, oldest first.
template <class Values>
class EventRecord {
public:
    static constexpr std::size_t kCapacity = 1000;

    void Add(const std::string& name, const Values& values) {
        // Makes room before adding, so the size never passes kCapacity: event 1001 pushes out
        // event 1.
        if (_entries.size() == kCapacity) {
            _entries.pop_front();
        }
        _entries.push_back({name, values});
    }

    void Clear() { _entries.clear(); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Entry& entry : _entries) {
            names.push_back(entry.name);
        }
        return names;
    }

    // What came with each event of that name.
    std::vector<Values> Named(const std::string& name) const {
        // These are copies, which a later Add or Clear leaves alone.
        std::vector<Values> found;
        for (const Entry& entry : _entries) {
            if (entry.name == name) {
                found.push_back(entry.values);
            }
        }
        return found;
    }

    // Counts the entries still held, not the ones that were pushed out or cleared.
    int Count(const std::string& name) const { return static_cast<int>(Named(name).size()); }

private:
    struct Entry {
        std::string name;
        Values values;
    };

    std::deque<Entry> _entries;
};

}  // namespace platform
