#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <optional>
#include <vector>

namespace engine {

// A word, a blank, a line break or an inline picture, with the look that the markup around it gives.
struct TextPiece {
    QString text;
    std::optional<QColor> color;
    std::optional<int> sprite;
    std::optional<int> link;
    // Filled in by the layout; it is as high as the line.
    QRectF box;
};

struct TextLink {
    QString id;
    QString text;
};

struct ParsedText {
    std::vector<TextPiece> pieces;
    std::vector<TextLink> links;
};

// Markup knows <color=#RRGGBB>…</color>, <sprite=n> and <link=id>…</link>; anything else is text.
ParsedText ParseText(const QString& text, bool markup);

// Breaks the pieces into lines no wider than the limit, aligns those, and returns the size of the whole.
QSizeF LayOutText(std::vector<TextPiece>& pieces, const QFont& font, double widthLimit, Qt::Alignment alignment);

}  // namespace engine
