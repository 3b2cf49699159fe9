// SPDX-License-Identifier: MIT
// The length dialog: strlen and wcslen.
#pragma once

#include "../FunctionDialog.h"

class dlgStrlen : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlgStrlen(QWidget *owner);

    QLineEdit *txtBuffer;
    QLineEdit *txtCount;

private:
    void btnExecute_Click() override;
};
