// SPDX-License-Identifier: MIT
// The character search dialog: strchr, strrchr and their wide twins.
#pragma once

#include "../FunctionDialog.h"

class dlgStrchr : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlgStrchr(QWidget *owner);

    QLineEdit *txtBuffer;
    QLineEdit *txtTail;
    QLineEdit *txtChar;

private:
    void btnExecute_Click() override;
};
