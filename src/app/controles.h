// Small builders for the window's controls: every control gets its objectName at creation.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QString>

#include <string_view>

namespace kembra {

// Uses the view's data and length, so the view need not end in a null character.
inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

inline QSpinBox* campo(const char* nome, int minimo, int maximo, int valor) {
    auto* s = new QSpinBox;
    s->setObjectName(QLatin1StringView(nome));
    s->setRange(minimo, maximo);
    // The range is set before the value, so a starting value outside the default 0 to 99 is not
    // clamped.
    s->setValue(valor);
    // Without keyboard tracking, valueChanged fires when editing ends or the arrows step, not on
    // each typed digit.
    s->setKeyboardTracking(false);
    return s;
}

inline QPushButton* botao(const char* nome, const QString& texto, const QString& dica = {}) {
    auto* b = new QPushButton(texto);
    b->setObjectName(QLatin1StringView(nome));
    // An empty hint leaves the tool tip unset.
    if (!dica.isEmpty()) b->setToolTip(dica);
    return b;
}

inline QLabel* rotulo(const char* nome, const QString& texto) {
    auto* l = new QLabel(texto);
    l->setObjectName(QLatin1StringView(nome));
    return l;
}

inline QCheckBox* caixa(const char* nome, const QString& texto) {
    auto* c = new QCheckBox(texto);
    c->setObjectName(QLatin1StringView(nome));
    return c;
}

inline QLineEdit* campoTexto(const char* nome) {
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1StringView(nome));
    return e;
}

} // namespace kembra
