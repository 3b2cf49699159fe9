// SPDX-License-Identifier: MIT
// The About box.
#pragma once

#include <QDialog>

// Declares a dialog that its constructor builds, Load sizes and places, and its one button closes.
class QLabel;
class QPushButton;

class dlgAbout : public QDialog {
    Q_OBJECT
public:
    explicit dlgAbout(QWidget *owner);
    void Load();

    QLabel *picIcon;
    QLabel *Label1;
    QLabel *Label2;
    QPushButton *btnOK;

private:
    void btnOK_Click();
};
