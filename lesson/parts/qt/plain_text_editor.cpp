#include "plain_text_editor.h"

#include <QMimeData>
#include <QTextDocumentFragment>

namespace velm {
namespace {

// The data's plain text; markup that comes without it gives the text it
// marks up.
QString plainTextOf(const QMimeData* source) {
    if (!source) return {};
    if (source->hasText()) return source->text();
    if (source->hasHtml()) return QTextDocumentFragment::fromHtml(source->html()).toPlainText();
    return {};
}

}  // namespace

bool PlainTextEditor::canInsertFromMimeData(const QMimeData* source) const {
    return (textInteractionFlags() & Qt::TextEditable) && !plainTextOf(source).isEmpty();
}

void PlainTextEditor::insertFromMimeData(const QMimeData* source) {
    if (!canInsertFromMimeData(source)) return;
    // At the cursor in its format, over any selection, as typed text goes.
    insertPlainText(plainTextOf(source));
    ensureCursorVisible();
}

}  // namespace velm
