#include "plain_text_editor.h"

#include <QMimeData>

namespace velm {

bool PlainTextEditor::canInsertFromMimeData(const QMimeData* source) const {
    return (textInteractionFlags() & Qt::TextEditable) && source && source->hasText() && !source->text().isEmpty();
}

void PlainTextEditor::insertFromMimeData(const QMimeData* source) {
    if (!canInsertFromMimeData(source)) return;
    // At the cursor in its format, over any selection, as typed text goes.
    insertPlainText(source->text());
    ensureCursorVisible();
}

}  // namespace velm
