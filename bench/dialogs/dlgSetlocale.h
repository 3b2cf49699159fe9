// SPDX-License-Identifier: MIT
// The locale dialog: setlocale and _wsetlocale.
#pragma once

#include "../FunctionDialog.h"
#include "../Module1.h"

#include <cstdint>

class QComboBox;

// The name of a category's current locale, read in the width given; each
// ";" of a combined name shows as a blank. Empty when the library returns no
// name.
QString GetLocale(int32_t category, bool wide);
// Sets a category to name by the calling path given and returns the name the
// library gives back, or empty text when it refuses.
QString SetLocaleText(int32_t category, const QString &name, CallPath path);

class dlgSetlocale : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlgSetlocale(QWidget *owner);
    // Clear: every category to the user's default locale.
    void ClearFields() override;

    QPlainTextEdit *txtCurrLocale;
    QComboBox *cbxCategory;
    QComboBox *cbxLang;
    QComboBox *cbxCP;

private:
    void LoadSteps() override;
    void btnExecute_Click() override;
    void ChooseFirstItems();
    // Steps 6 to 10: the language again with the chosen code page.
    void SetCodePage(int32_t category, const QString &language, const QString &name);

    bool loaded_ = false;  // Load chooses the first items instead of clearing
};
