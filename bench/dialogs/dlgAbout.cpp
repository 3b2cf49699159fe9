// SPDX-License-Identifier: MIT
#include "dlgAbout.h"

#include "../Module1.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

// Shows an icon, two lines of text and an OK button in a dialog that takes its size from its
// contents. The constructor builds the widgets and their grid; the separate Load settles the size
// first and then places the window relative to its owner. The button closes the dialog, and
// closing also deletes it.
dlgAbout::dlgAbout(QWidget *owner)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                  Qt::MSWindowsFixedSizeDialogHint),
      picIcon(new QLabel), Label1(new QLabel(QStringLiteral("Test of Tavix.dll version 1.00"))),
      Label2(new QLabel(QStringLiteral("A bench for trying every export of the Tavix bridge library."))),
      btnOK(new QPushButton(QStringLiteral("OK")))
{
    setObjectName(QStringLiteral("dlgAbout"));
    // Closing schedules the object's deletion, so it must be created with new, and no pointer to
    // it may be kept past close().
    setAttribute(Qt::WA_DeleteOnClose);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(QIcon(QStringLiteral(":/tavix.png")).pixmap(48, 48));
    picIcon->setAccessibleName(QStringLiteral("Tavix icon"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label2->setObjectName(QStringLiteral("Label2"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);

    connect(btnOK, &QPushButton::clicked, this, &dlgAbout::btnOK_Click);

    auto *layout = new QGridLayout(this);
    // Holds the dialog at the layout's size hint, so a change of text resizes it and the user
    // can't.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(picIcon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(Label1, 0, 1);
    layout->addWidget(Label2, 1, 1);
    layout->addWidget(btnOK, 2, 1, Qt::AlignRight);
    setWindowTitle(QStringLiteral("About..."));
}

void dlgAbout::Load()
{
    ensurePolished();  // styles and fonts settle the size, which placement measures
    // Applies the layout now instead of at the first show, so PlaceDialog measures the final size.
    layout()->activate();
    PlaceDialog(this, parentWidget(), PlaceDlgFrame | PlaceCaption | PlaceMenu, {240, 240});
}

void dlgAbout::btnOK_Click() { close(); }
