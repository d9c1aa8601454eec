/*
 * Turns a KeyExpression into the text of its formula and back. parseKeyText puts the text in
 * capitals, drops the blanks and hands it to a recursive parser: joined reads terms linked by +,
 * term reads a function or a bare column, and word and take move rest_ forward. An empty result at
 * any level passes up to the caller.
 */
#include "table/index/key_text.h"

#include "table/cells.h"
#include "table/index/node.h"

namespace quorvane::table {
namespace {

// Wraps from the inside out: a number of width 4 that is trimmed and in capitals becomes
// UPPER(ALLTRIM(STR(numenvio,4))).
std::string partText(const KeyExpression::Part& part) {
    std::string text(part.column.name());
    if (part.asText && part.column.type() == Type::Number)
        text = "STR(" + text + "," + std::to_string(part.width) + ")";
    else if (part.asText)
        text = "DTOS(" + text + ")";
    if (part.trimmed)
        text = "ALLTRIM(" + text + ")";
    return part.upper ? "UPPER(" + text + ")" : text;
}

/// Reads upper-case text without blanks. Each rule gives nothing when the text does not follow it.
class Parser {
public:
    Parser(std::string_view text, const Layout& layout) : rest_(text), layout_(layout) {}

    std::optional<KeyExpression> whole() {
        auto key = joined();
        // A good beginning is not enough: text left over, such as a second closing bracket, spoils
        // the whole.
        return rest_.empty() ? key : std::nullopt;
    }

private:
    std::optional<KeyExpression> joined() {
        auto key = term();
        // Whether a term can be joined matters only once a + follows, so a logical column or a
        // bare number can still be a key by itself.
        while (key && take("+")) {
            const auto next = term();
            if (!next || !joinable(*key) || !joinable(*next))
                return std::nullopt;
            key = *key + *next;
        }
        return key;
    }

    std::optional<KeyExpression> term() {
        if (take("UPPER(")) {
            const auto inner = joined();
            return inner && take(")") ? std::optional(upper(*inner)) : std::nullopt;
        }
        if (take("ALLTRIM(")) {
            // Trimming belongs to a single part, so one term is read here and ALLTRIM(A+B) fails
            // at the +, while UPPER takes a whole sum.
            const auto inner = term();
            if (!inner || inner->parts().size() != 1 || !joinable(*inner) || !take(")"))
                return std::nullopt;
            KeyExpression::Part part = inner->parts()[0];
            part.trimmed = true;
            return KeyExpression({part});
        }
        if (take("DTOS(")) {
            const auto date = column("D");
            return date && take(")") ? std::optional(asText(*date)) : std::nullopt;
        }
        if (take("STR(")) {
            const auto number = column("N");
            // STR(N) reads as STR(N,10). A width that is not a number comes back empty, and an
            // empty optional is not above 0, so it is refused before it is used.
            const auto width = take(",") ? parseInteger(word()) : 10;
            const bool sound = number && width > 0 && width <= std::int64_t{KeyShape::longest} && take(")");
            return sound ? std::optional(asText(*number, *width)) : std::nullopt;
        }
        return column("CNDL");
    }

    // `types` lists the type letters that are allowed here; a column of another type is treated
    // like one that does not exist.
    std::optional<Column> column(std::string_view types) {
        const auto found = layout_.findColumn(word());
        return found && types.find(static_cast<char>(found->type())) != std::string_view::npos ? found : std::nullopt;
    }

    static bool joinable(const KeyExpression& key) {
        return key.textual() && key.parts()[0].column.type() != Type::Logical;
    }

    // Takes everything up to the next punctuation mark, or the whole rest when there is none.
    std::string_view word() {
        const std::string_view word = rest_.substr(0, rest_.find_first_of("+(),"));
        rest_.remove_prefix(word.size());
        return word;
    }

    // Moves on only when the text matches, so term can try one form after another from the same
    // place.
    bool take(std::string_view text) {
        const bool there = rest_.starts_with(text);
        rest_.remove_prefix(there ? text.size() : 0);
        return there;
    }

    std::string_view rest_;
    const Layout& layout_;
};

} // namespace

std::string keyText(const KeyExpression& key) {
    std::string text;
    for (const KeyExpression::Part& part : key.parts())
        text += (text.empty() ? "" : "+") + partText(part);
    return text;
}

std::optional<KeyExpression> parseKeyText(std::string_view text, const Layout& layout) {
    // The parser just views this string, which therefore has to outlive the call to whole.
    std::string plain = toUpper(text);
    std::erase(plain, ' ');
    return Parser(plain, layout).whole();
}

} // namespace quorvane::table
