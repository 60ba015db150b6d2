// "Sobre o KEMBRA": created when opened, freed when closed.
#pragma once

#include <QDialog>

namespace kembra {

class TfSobre : public QDialog {
    Q_OBJECT

public:
    // `pastaTrabalho`: the folder in use, shown so a player knows where the files are.
    explicit TfSobre(const QString& pastaTrabalho, QWidget* parent = nullptr);
};

// Splash shown while the windows are being created.
class TsplashForm : public QWidget {
    Q_OBJECT

public:
    TsplashForm();
};

} // namespace kembra
