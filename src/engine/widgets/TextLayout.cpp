/*
 * Turns marked-up text into placed boxes in two steps. ParseText cuts the text at tags, blanks and
 * line breaks into pieces that carry the look in force, and LayOutText then measures those pieces,
 * assigns them to lines and shifts each line by the alignment. The pieces are changed in place, so
 * they can be laid out again with another font or limit.
 */
#include "engine/widgets/TextLayout.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <span>

namespace engine {
namespace {

bool IsBlank(const TextPiece& piece) {
    return piece.text == u" ";
}

bool IsLineBreak(const TextPiece& piece) {
    return piece.text == u"\n";
}

void AppendWords(const QString& text, const TextPiece& look, ParsedText& parsed) {
    static const QRegularExpression word(R"([ \n]|[^ \n]+)");
    for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
        parsed.pieces.push_back(look);
        parsed.pieces.back().text = match.captured();
    }
    // An open link is the last in the list, since opening one appends it, so its text gathers
    // there even when colour tags split it.
    if (look.link) {
        parsed.links.back().text += text;
    }
}

// From this piece to the next place where a line may break.
double WidthOfWord(std::span<const TextPiece> rest) {
    // A colour change inside a word makes several pieces of it, so their widths are added up to
    // the next blank or line break.
    double width = 0;
    for (const TextPiece& piece : rest) {
        if (IsBlank(piece) || IsLineBreak(piece)) {
            break;
        }
        width += piece.box.width();
    }
    return width;
}

}  // namespace

ParsedText ParseText(const QString& text, bool markup) {
    static const QRegularExpression tag(R"re(<(color|sprite|link)="?([^<>"]+)"?>|</(color|link)>)re");
    ParsedText parsed;
    TextPiece look;
    qsizetype done = 0;
    // Without markup there is nothing to match, and the whole text goes through the last
    // AppendWords call with its tags as plain text.
    for (const QRegularExpressionMatch& match : tag.globalMatch(markup ? text : QString())) {
        AppendWords(text.sliced(done, match.capturedStart() - done), look, parsed);
        done = match.capturedEnd();
        const QString opened = match.captured(1);
        const QString value = match.captured(2);
        if (opened == u"color") {
            look.color = QColor::fromString(value);
        } else if (opened == u"sprite") {
            parsed.pieces.push_back({.sprite = value.toInt()});
        } else if (opened == u"link") {
            look.link = static_cast<int>(parsed.links.size());
            parsed.links.push_back({.id = value});
        } else if (match.captured(3) == u"color") {
            look.color.reset();
        } else {
            look.link.reset();
        }
    }
    AppendWords(text.sliced(done), look, parsed);
    return parsed;
}

QSizeF LayOutText(std::vector<TextPiece>& pieces, const QFont& font, double widthLimit, Qt::Alignment alignment) {
    const QFontMetricsF metrics(font);
    const double lineHeight = metrics.height();
    for (TextPiece& piece : pieces) {
        const double width = piece.sprite ? lineHeight : metrics.horizontalAdvance(piece.text);
        piece.box = {0, 0, IsLineBreak(piece) ? 0 : width, lineHeight};
    }

    // There is one line from the start, so an empty list still yields the height of one line.
    std::vector<double> lineWidths{0};
    std::vector<std::size_t> lineOf;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        TextPiece& piece = pieces[i];
        const double x = lineWidths.back();
        piece.box.moveTo(x, lineHeight * static_cast<double>(lineWidths.size() - 1));
        lineOf.push_back(lineWidths.size() - 1);
        // Lines wrap only at a blank that is not first in its line. With a limit of 100, a line at
        // 60, a blank of 5 and a word of 40 make 105, so the word moves down. The blank stays
        // behind uncounted and the line remains 60 wide, which keeps it from skewing the
        // alignment.
        const bool wraps = IsBlank(piece) && x > 0 &&
                           x + piece.box.width() + WidthOfWord(std::span(pieces).subspan(i + 1)) > widthLimit;
        if (wraps || IsLineBreak(piece)) {
            lineWidths.push_back(0);
        } else {
            lineWidths.back() += piece.box.width();
        }
    }

    const double width = std::ranges::max(lineWidths);
    // Lines are aligned within the widest one, not within the limit: if that is 100, a line of 60
    // moves by 0, 40 or, when neither left nor right is set, 20.
    const double share = alignment & Qt::AlignLeft ? 0 : alignment & Qt::AlignRight ? 1 : 0.5;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        pieces[i].box.translate((width - lineWidths[lineOf[i]]) * share, 0);
    }
    return {width, lineHeight * static_cast<double>(lineWidths.size())};
}

}  // namespace engine
