/*
 * Gives a letter's symbol as text by way of SymbolText.
 */
#include "core/levels/LetterModelData.h"

#include "core/levels/Symbols.h"

namespace core {

std::string LetterModelData::Text() const {
    return SymbolText(symbol);
}

}  // namespace core
