#pragma once

#include <string>

#include "backend/Books.h"

namespace backend {

// The form in which books are stored: JSON, in which a field that a later version adds reads as its default.
std::string ToText(const Books& books);
Books BooksFromText(const std::string& text);

}  // namespace backend
