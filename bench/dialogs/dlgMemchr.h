// SPDX-License-Identifier: MIT
// The byte search dialog: memchr.
#pragma once

#include "CharCodeDialog.h"

class dlgMemchr : public CharCodeDialog {
    Q_OBJECT
public:
    explicit dlgMemchr(QWidget *owner);
    void ClearFields() override;

    QLineEdit *txtBuffer;
    QLineEdit *txtTail;
    QLineEdit *txtCount;

private:
    void btnExecute_Click() override;
};
