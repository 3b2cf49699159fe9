// SPDX-License-Identifier: MIT
// The fill dialog for bytes: memset.
#pragma once

#include "CharCodeDialog.h"

class dlgMemset : public CharCodeDialog {
    Q_OBJECT
public:
    explicit dlgMemset(QWidget *owner);
    void ClearFields() override;

    QLineEdit *txtBuffer;
    QLineEdit *txtCount;

private:
    void btnExecute_Click() override;
};
