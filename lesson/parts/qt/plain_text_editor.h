// The editor inside a multi-line text box.
#pragma once

#include <QPlainTextEdit>

namespace velm {

// Takes in only plain text: a paste or a drop puts in the data's plain
// text as typing would (of markup, the text it marks up), and data without
// text (an image, or nothing at all, as the X clipboard gives when no
// program holds it) changes nothing and cannot bring the program down.
class PlainTextEditor final : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace velm
