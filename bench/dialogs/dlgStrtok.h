// SPDX-License-Identifier: MIT
// The token dialog: strtok and wcstok.
#pragma once

#include "../FunctionDialog.h"

class QListWidget;

class dlgStrtok : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlgStrtok(QWidget *owner);

    QPlainTextEdit *txtBuffer;
    // Execute refills this with one row per token; it is emptied with clear(), not through
    // SetText.
    QListWidget *lbxToken;
    QPlainTextEdit *txtCharSet;

private:
    void btnExecute_Click() override;
};
