#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

namespace core {

// A small set that keeps its elements in the order in which they came, and needs no more of them than equality. Every
// search is linear. A null pointer is no element.
template <class T>
class Set {
public:
    int Count() const { return static_cast<int>(_items.size()); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    void Add(const T& item) {
        RequirePresent(item);
        if (!Contains(item)) {
            _items.push_back(item);
        }
    }

    // Throws std::out_of_range if the set does not hold it.
    void Remove(const T& item) {
        RequirePresent(item);
        const auto found = std::ranges::find(_items, item);
        if (found == _items.end()) {
            throw std::out_of_range(fmt::format("Элемент {0} не найден в множестве.", TextOf(item)));
        }
        _items.erase(found);
    }

    static Set Union(const Set& set1, const Set& set2) {
        Set result = set1;
        result.AddThose(set2, [](const T&) { return true; });
        return result;
    }

    // In the order of the smaller set, or of the second if they are equally large.
    static Set Intersection(const Set& set1, const Set& set2) {
        const bool firstIsSmaller = set1.Count() < set2.Count();
        const Set& other = firstIsSmaller ? set2 : set1;
        Set result;
        result.AddThose(firstIsSmaller ? set1 : set2, [&](const T& item) { return other.Contains(item); });
        return result;
    }

    // The symmetric one: what only the first holds, and then what only the second does.
    static Set Difference(const Set& set1, const Set& set2) {
        Set result;
        result.AddThose(set1, [&](const T& item) { return !set2.Contains(item); });
        result.AddThose(set2, [&](const T& item) { return !set1.Contains(item); });
        return result;
    }

    // Whether the first lies within the second.
    static bool Subset(const Set& set1, const Set& set2) {
        return std::ranges::all_of(set1, [&](const T& item) { return set2.Contains(item); });
    }

private:
    static constexpr bool kIsPointer = std::is_pointer_v<T> || requires { typename T::element_type; };

    static void RequirePresent([[maybe_unused]] const T& item) {
        if constexpr (kIsPointer) {
            if (!item) {
                throw std::invalid_argument("The argument \"item\" is null");
            }
        }
    }

    static std::string TextOf([[maybe_unused]] const T& item) {
        if constexpr (kIsPointer) {
            return fmt::to_string(fmt::ptr(std::to_address(item)));
        } else if constexpr (fmt::is_formattable<T>::value) {
            return fmt::to_string(item);
        } else {
            return typeid(T).name();
        }
    }

    bool Contains(const T& item) const { return std::ranges::find(_items, item) != _items.end(); }

    template <class Predicate>
    void AddThose(const Set& source, Predicate isWanted) {
        for (const T& item : source) {
            if (isWanted(item)) {
                Add(item);
            }
        }
    }

    std::vector<T> _items;
};

}  // namespace core
