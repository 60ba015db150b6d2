// Small builders for the window's controls: every control gets its objectName at creation.
#pragma once

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QString>
#include <QVBoxLayout>

#include <string_view>

namespace kembra {

inline QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline QSpinBox* campo(const char* nome, int minimo, int maximo, int valor) {
    auto* s = new QSpinBox;
    s->setObjectName(QLatin1StringView(nome));
    s->setRange(minimo, maximo);
    s->setValue(valor);
    s->setKeyboardTracking(false);
    return s;
}

inline QPushButton* botao(const char* nome, const QString& texto, const QString& dica = {}) {
    auto* b = new QPushButton(texto);
    b->setObjectName(QLatin1StringView(nome));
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

// A money field in reais: decimal comma and thousands dots.
inline QDoubleSpinBox* moeda(const char* nome) {
    auto* s = new QDoubleSpinBox;
    s->setObjectName(QLatin1StringView(nome));
    s->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    s->setDecimals(2);
    s->setRange(0, 999999999.99);
    s->setGroupSeparatorShown(true);
    return s;
}

inline constexpr const char* kErroAbertura =
    "Erro na abertura do arquivo. Verifique as permissões do arquivo ou se "
    "ele está aberto por outro aplicativo.";

// A page's content inside a scroll area filling `pagina`: on a small screen every command stays reachable.
inline QWidget* rolagem(QWidget* pagina, QWidget* conteudo) {
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(conteudo);
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(area);
    return conteudo;
}

// One line that ends in "…" when the room is short; its whole text stays in the hint.
class RotuloElidido : public QLabel {
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override {
        return {fontMetrics().horizontalAdvance(QStringLiteral("W…")), QLabel::minimumSizeHint().height()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = contentsRect();
        p.drawText(r, static_cast<int>(alignment()),
                   fontMetrics().elidedText(text(), Qt::ElideRight, r.width()));
    }
};

inline QLabel* rotuloElidido(const char* nome, const QString& texto) {
    auto* l = new RotuloElidido(texto);
    l->setObjectName(QLatin1StringView(nome));
    l->setToolTip(texto);
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return l;
}

// A label that wraps and keeps its whole text as hint, so a long text never widens the window.
inline QLabel* rotuloLongo(const char* nome, const QString& texto) {
    auto* l = rotulo(nome, texto);
    l->setWordWrap(true);
    l->setMinimumWidth(1);
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    l->setToolTip(texto);
    return l;
}

} // namespace kembra
