/*
 * Shows a code with its description and asks for S or N, giving true for S alone. Each change in
 * the answer box, and a fresh Enter, which stands for S, end in the same method: it stores the
 * letter, then closes the screen or blanks the box for another try.
 */
#include "causes/screens/dialogs.h"
#include "forms/box.h"
#include "forms/desk.h"
#include "forms/memo.h"
#include "forms/screen.h"

namespace quorvane::causes {
namespace {

using namespace forms;

/// One key answers it, and nothing else closes it.
class LineConfirmation final : public Screen {
public:
    LineConfirmation(Desk& desk, const QString& code, const QString& description)
        : Screen(desk, {.name = "mestra", .closeBox = false}) {
        answer_.onChanged([this] { answer(answer_.text()); });
        answer_.onKey([this](const Key& key) {
            // An Enter still held down from the code box must not confirm what the clerk has not seen.
            if (key.is(Qt::Key_Return) && !key.repeated)
                answer("S");
            return false;
        });
        auto& codeShown = add<Display>("txtcodigo", {.width = 5});
        auto& descriptionShown = add<Memo>("txtdescripcion", {.lines = 3, .width = 72});
        codeShown.setText(code.trimmed().toLower());
        descriptionShown.setPlainText(description.trimmed().toLower());
        // The description is there to be read, so it is disabled and takes no typing.
        descriptionShown.setEnabled(false);
        setContent(column({heading("Enfermedades Codificadas"), row({column({codeShown}), descriptionShown}),
                           row({"Confirma ? (S/N)  <ENTER>=S :", answer_})}));
    }

    // Whatever is not S counts as a refusal, including a screen that ended with no answer stored.
    [[nodiscard]] bool confirmed() const { return regresa_ == "S"; }

private:
    // The letter is stored before it is tested, because the caller reads it once the screen has
    // closed. Only the capitals S and N close it.
    void answer(const QString& letter) {
        regresa_ = letter;
        if (letter == "S" || letter == "N")
            close();
        else
            answer_.setText({});
    }

    Box& answer_ = add<Box>("txtrespuesta", {.length = 1, .width = 2});
    QString regresa_;
};

} // namespace

bool mestra(Desk& desk, const QString& code, const QString& description) {
    LineConfirmation dialog(desk, code, description);
    desk.run(dialog);
    return dialog.confirmed();
}

} // namespace quorvane::causes
