// A text argument crossing to a string export by the path that the settings
// select, and back into the text once the call is done.
#pragma once

#include "../Binding.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Made right before the call and destroyed after it:
//   path 1 (wide, pointers):     the text's own UTF-16 units;
//   path 2 (narrow, pointers):   Narrow of the text, widened back afterwards;
//   path 3 (wide, reference):    the widened storage bytes by reference,
//                                narrowed back to storage afterwards;
//   path 4 (narrow, reference):  the text by reference.
// Every text of one call takes the same path.
class Crossing {
public:
    explicit Crossing(QString &text);
    ~Crossing();
    Crossing(const Crossing &) = delete;
    Crossing &operator=(const Crossing &) = delete;

    operator char *();
    operator char16_t *();

private:
    QString &text_;
    bool wide_, pointers_;
    QByteArray bytes_;
    std::optional<Tavix::ByRef> ref_;
};

// The length of text in the units of the call the settings select: UTF-16
// units for a wide call, bytes of its ANSI form for a narrow one.
qsizetype UnitsOfCall(const QString &text);
