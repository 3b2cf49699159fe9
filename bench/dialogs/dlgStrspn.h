// SPDX-License-Identifier: MIT
// The span dialog: strspn, strcspn and their wide twins.
#pragma once

#include "../FunctionDialog.h"

class dlgStrspn : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlgStrspn(QWidget *owner);

    QLineEdit *txtBuffer;
    QLineEdit *txtCharSet;
    QLineEdit *txtCharPos;

private:
    void btnExecute_Click() override;
};
