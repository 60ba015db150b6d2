/*
 * Defines the table of every stored setting and the Configuracoes store that reads and writes it.
 * Each table row gives a setting's key, the name it is looked up by, the name it is written under,
 * a description, a default, and when it is read and written. Configuracoes wraps a QSettings
 * object, which is the native user store (registry under HKEY_CURRENT_USER on Windows) or an INI
 * file. All typed getters go through `le` and `texto`, which fall back to the row's default, and
 * all setters go through `defineTexto`, which leaves a single spelling of each name. Writes reach
 * the disk only on `salva`. Folder paths are built under the working folder that was current when
 * the object was constructed.
 */
#include "configuracoes.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QVariant>

#include <cmath>

namespace kembra {

namespace {

using L = Leitura;
using G = Gravacao;

// valorConfiguracao(Chave) indexes this vector by the enum's value, so each row must sit at the
// position equal to its Chave; inserting a row out of enum order makes lookups return another
// setting. The proxy rows are looked up by one spelling and written under another; `le` finds
// either because it also matches without regard to case.
std::vector<ValorConfiguracao> montaTabela() {
    return {
        {Chave::pele, "pele", "pele", "skin name of the window library", "Zest", L::Criacao, G::Fechamento},
        {Chave::vlrms, "vlrms", "vlrms", "Valor da Mega-Sena", "6,00", L::Criacao, G::SalvarConfiguracoes},
        {Chave::vlrds, "vlrds", "vlrds", "Valor da Dupla-Sena", "3,00", L::Criacao, G::SalvarConfiguracoes},
        {Chave::vlrlf, "vlrlf", "vlrlf", "Valor da Lotofácil", "3,50", L::Criacao, G::SalvarConfiguracoes},
        {Chave::vlrlm, "vlrlm", "vlrlm", "Valor da Lotomania", "3,00", L::Criacao, G::SalvarConfiguracoes},
        {Chave::vlrtm, "vlrtm", "vlrtm", "Valor da Timemania", "3,50", L::Criacao, G::SalvarConfiguracoes},
        {Chave::vlrqi5, "vlrqi5", "vlrqi5", "Valor da Quina", "3,00", L::Criacao, G::SalvarConfiguracoes},
        {Chave::vlrdds, "vlrdds", "vlrdds", "Valor do Dia de Sorte", "2,50", L::Criacao,
         G::SalvarConfiguracoes},
        {Chave::vlrmm, "vlrmm", "vlrmm", "Valor da +Milionária ", "6,00", L::Criacao, G::SalvarConfiguracoes},
        {Chave::modalidade, "modalidade", "modalidade", "selected game, by its registry code", "LM",
         L::Criacao, G::Fechamento},
        {Chave::tamfonte, "tamfonte", "tamfonte", "Tamanho da Fonte", "12", L::Criacao, G::Fechamento},
        {Chave::apostar, "apostar", "apostar", "criterion field Edit1", "60", L::Criacao, G::Fechamento},
        {Chave::marcado, "marcado", "marcado", "criterion field Edit2", "50", L::Criacao, G::Fechamento},
        {Chave::fixo, "fixo", "fixo", "criterion field Edit10", "0", L::Criacao, G::Fechamento},
        {Chave::premios, "premios", "premios", "criterion field sEdit40", "1", L::Criacao, G::Fechamento},
        {Chave::garantia, "garantia", "garantia", "criterion field Edit5", "17", L::Criacao, G::Fechamento},
        {Chave::condicao, "condicao", "condicao", "criterion field Edit6", "20", L::Criacao, G::Fechamento},
        {Chave::outros, "outros", "outros", "pool size of Outros (Edit8)", "100", L::Criacao, G::Fechamento},
        {Chave::left, "left", "left", "main window position", "0", L::Criacao, G::Fechamento},
        {Chave::top, "top", "top", "main window position", "0", L::Criacao, G::Fechamento},
        {Chave::BordasExt, "BordasExt", "BordasExt", "Usar borda estendida nos temas (s/n)", "n", L::Criacao,
         G::Fechamento},
        {Chave::pathmatrizes, "pathmatrizes", "pathmatrizes", "matrices folder", "", L::Criacao,
         G::Fechamento},
        {Chave::stayontop, "stayontop", "stayontop", "Sempre Visível (1/0)", "0", L::Nunca, G::Fechamento},
        {Chave::Margem_Esquerda, "Margem_Esquerda", "Margem_Esquerda",
         "Ajuste da margem do topo (mm), Edit45", "64", L::Criacao, G::SalvarConfiguracoes},
        {Chave::Margem_Topo, "Margem_Topo", "Margem_Topo", "Ajuste da margem esquerda (mm), Edit46", "0",
         L::Criacao, G::SalvarConfiguracoes},
        {Chave::Menor_Matriz, "Menor_Matriz", "Menor_Matriz", "Salvar a menor matriz encontrada (s/n)", "n",
         L::Criacao, G::SalvarConfiguracoes},
        {Chave::Usar_Menor_Matriz, "Usar_Menor_Matriz", "Usar_Menor_Matriz",
         "Usar a menor matriz encontrada para gerar fechamentos (s/n)", "n", L::Criacao,
         G::SalvarConfiguracoes},
        {Chave::proxy_name, "proxy_name", "Proxy_Name", "Endereço do servidor Proxy:", "localhost",
         L::Criacao, G::SalvarConfiguracoes},
        {Chave::proxy_port, "proxy_port", "Proxy_Port", "Porta do Proxy:", "8080", L::Criacao,
         G::SalvarConfiguracoes},
        {Chave::Site, "Site", "Site", "Endereço do Site:", basePadrao(Origem::Site), L::Criacao,
         G::SalvarConfiguracoes},
        {Chave::Proxy, "Proxy", "Proxy", "Usar Proxy para acessar internet (s/n)", "n", L::Nunca,
         G::SalvarConfiguracoes},
        {Chave::Proxy_usu, "Proxy_usu", "Proxy_usu", "Usar CHAVE e SENHA para acessar a internet (s/n)", "n",
         L::Nunca, G::SalvarConfiguracoes},
        {Chave::Termo3, "Termo3", "Termo3", "terms of use accepted (s)", "n", L::Exibicao, G::Aceite},
        {Chave::Api_Resultados, "Api_Resultados", "Api_Resultados", "base of the operator's results API",
         basePadrao(Origem::ApiOperador), L::Criacao, G::SalvarConfiguracoes},
        {Chave::Site_Legado, "Site_Legado", "Site_Legado", "base of the operator's legacy web site",
         basePadrao(Origem::SiteLegado), L::Criacao, G::SalvarConfiguracoes},
        {Chave::Tempo_Verificacao, "Tempo_Verificacao", "Tempo_Verificacao",
         "Tempo máximo para verificação completa (segundos)", "60", L::Criacao, G::SalvarConfiguracoes},
        {Chave::Pasta_Trabalho, "Pasta_Trabalho", "Pasta_Trabalho", "work folder chosen on Configurações", "",
         L::Criacao, G::SalvarConfiguracoes},
        {Chave::Atualizar_Resultados, "Atualizar_Resultados", "Atualizar_Resultados",
         "Atualizar resultados ao iniciar (s/n)", "n", L::Criacao, G::Fechamento},
    };
}

const std::vector<ValorConfiguracao>& tabela() {
    // The function-local static builds the table once, on first use, and that initialization is
    // thread-safe under C++11.
    static const std::vector<ValorConfiguracao> t = montaTabela();
    return t;
}

// It converts using the view's length, so the view need not be null-terminated.
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

Chave chaveDaBase(Origem origem) {
    switch (origem) {
    case Origem::ApiOperador:
        return Chave::Api_Resultados;
    case Origem::Site:
        return Chave::Site;
    case Origem::SiteLegado:
        return Chave::Site_Legado;
    }
    // This is reached only by a value outside the enumerators; such a value is treated as the
    // product site.
    return Chave::Site;
}

const QLocale& localeBr() {
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

} // namespace

std::span<const ValorConfiguracao> valoresConfiguracao() {
    return tabela();
}

const ValorConfiguracao& valorConfiguracao(Chave chave) {
    // This is a direct index: the cast value must be a valid row position, and the table order
    // above guarantees it for every enumerator.
    return tabela()[static_cast<std::size_t>(chave)];
}

// This is a linear search, case-insensitive on the lookup name; the first match wins and an
// unknown name gives nullptr.
const ValorConfiguracao* valorConfiguracao(std::string_view nome) {
    const QString n = qs(nome);
    for (const auto& v : tabela())
        if (qs(v.nome).compare(n, Qt::CaseInsensitive) == 0) return &v;
    return nullptr;
}

QString nomePasta(PastaDados pasta) {
    switch (pasta) {
    case PastaDados::Resultados:
        return QStringLiteral("Kembra_Results");
    case PastaDados::Concursos:
        return QStringLiteral("Concursos");
    case PastaDados::Escudos:
        return QStringLiteral("Escudos");
    case PastaDados::Matrizes:
        return QStringLiteral("Kembra_Matrizes");
    }
    // This is reached only by a value outside the enumerators.
    return {};
}

// "R$ 3,50" becomes "3,50" after the prefix and spaces are removed and reads 3.5 in the Brazilian
// locale; text that locale rejects gets a second try in the C locale, and infinity or NaN count as
// failure.
std::optional<double> lePreco(const QString& texto) {
    QString t = texto.trimmed();
    if (t.startsWith(QLatin1StringView("R$"))) t = t.mid(2).trimmed();
    bool ok = false;
    double v = localeBr().toDouble(t, &ok);
    if (!ok) v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// 3.5 gives "3,50"; with no group separator, 1234.5 gives "1234,50".
QString textoPreco(double valor) {
    QLocale l = localeBr();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(valor, 'f', 2);
}

// Text that is not an integer gives 7, and other values are clamped to 5..100: "200" gives 100 and
// "3" gives 5.
int limitaTamanhoFonte(const QString& texto) {
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok) return 7;
    return v > 100 ? 100 : (v < 5 ? 5 : v);
}

// pastaTrabalho_ is the current directory at construction; later directory changes do not move the
// data folders.
Configuracoes::Configuracoes()
#ifdef Q_OS_WIN
    : store_(std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\KEMBRA600"),
                                         QSettings::NativeFormat)),
#else
    : store_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                         QStringLiteral("KEMBRA"), QStringLiteral("KEMBRA600"))),
#endif
      pastaTrabalho_(QDir::currentPath()) {
}

// This variant keeps the same settings in the given INI file, where key case matters, which is why
// `le` and `defineTexto` handle other spellings.
Configuracoes::Configuracoes(const QString& arquivoIni)
    : store_(std::make_unique<QSettings>(arquivoIni, QSettings::IniFormat)),
      pastaTrabalho_(QDir::currentPath()) {}

Configuracoes::~Configuracoes() = default;

QString Configuracoes::local() const {
    return store_->fileName();
}

QString Configuracoes::pasta(PastaDados p) const {
    return QDir(pastaTrabalho_).filePath(nomePasta(p));
}

// An exact match is tried first, then any key differing only in case. A value that is blank or
// only spaces counts as absent, while a non-blank value is returned untrimmed.
std::optional<QString> Configuracoes::le(std::string_view nome) const {
    const QString n = qs(nome);
    QString achada;
    if (store_->contains(n)) {
        achada = n;
    } else {
        // The registry ignores case; an INI file does not, so look for another spelling.
        const QStringList chaves = store_->childKeys();
        for (const QString& k : chaves)
            if (k.compare(n, Qt::CaseInsensitive) == 0) {
                achada = k;
                break;
            }
    }
    if (achada.isEmpty()) return std::nullopt;
    const QVariant v = store_->value(achada);
    // A hand-written INI line with a comma ("5,00") comes back as a list.
    const QString s = v.typeId() == QMetaType::QStringList ? v.toStringList().join(u',') : v.toString();
    if (s.trimmed().isEmpty()) return std::nullopt;
    return s;
}

QString Configuracoes::textoOu(Chave chave, const QString& padrao) const {
    return le(valorConfiguracao(chave).nome).value_or(padrao);
}

QString Configuracoes::texto(Chave chave) const {
    // The matrix folder's default is the folder under the working folder, not the empty table
    // default.
    if (chave == Chave::pathmatrizes) return textoOu(chave, pasta(PastaDados::Matrizes));
    return textoOu(chave, qs(valorConfiguracao(chave).padrao));
}

// The setting is written under the row's written name (gravado). The change stays in QSettings
// until `salva` syncs it.
void Configuracoes::defineTexto(Chave chave, const QString& valor) {
    const QString nome = qs(valorConfiguracao(chave).gravado);
    // One spelling only, or an INI file would keep the old one beside the new.
    const QStringList chaves = store_->childKeys();
    for (const QString& k : chaves)
        if (k != nome && k.compare(nome, Qt::CaseInsensitive) == 0) store_->remove(k);
    store_->setValue(nome, valor);
}

// False when the sync hits an access or format error.
bool Configuracoes::salva() {
    store_->sync();
    return store_->status() == QSettings::NoError;
}

// These are the same defaults that `texto` falls back to, keyed by written name, in table order.
std::vector<std::pair<QString, QString>> Configuracoes::padroes() const {
    std::vector<std::pair<QString, QString>> r;
    for (const auto& v : tabela()) {
        const QString padrao = v.chave == Chave::pathmatrizes ? pasta(PastaDados::Matrizes) : qs(v.padrao);
        r.emplace_back(qs(v.gravado), padrao);
    }
    return r;
}

int Configuracoes::inteiro(Chave chave) const {
    bool ok = false;
    const int v = texto(chave).trimmed().toInt(&ok);
    // Text that is not an integer falls back to the table default, e.g. "abc" for tamfonte gives
    // 12.
    return ok ? v : qs(valorConfiguracao(chave).padrao).toInt();
}

int Configuracoes::inteiro(Chave chave, Intervalo faixa) const {
    // A hand-edited store may hold any integer: it must not reach the arithmetic that uses the value.
    const int v = inteiro(chave);
    // An out-of-range value is replaced by the default, not clamped: "1" for outros lies outside
    // {2, 100} and gives 100.
    return faixa.contem(v) ? v : qs(valorConfiguracao(chave).padrao).toInt();
}

bool Configuracoes::marcado(Chave chave, std::string_view sim) const {
    // The comparison is exact and case-sensitive, so "S" does not count as "s"; an absent value
    // compares the table default.
    return texto(chave) == qs(sim);
}

QString Configuracoes::pele() const {
    return texto(Chave::pele);
}
void Configuracoes::definePele(const QString& pele) {
    defineTexto(Chave::pele, pele);
}

double Configuracoes::preco(const TModalidade& jogo) const {
    // A game whose registry name has no row gets 0.0.
    const ValorConfiguracao* v = valorConfiguracao(jogo.preco.registro); // none for a game without price
    if (!v) return 0.0;
    // An unreadable stored price falls back to the row's default, and to 0.0 if that does not
    // parse either.
    if (const auto lido = lePreco(texto(v->chave))) return *lido;
    return lePreco(qs(v->padrao)).value_or(0.0);
}
void Configuracoes::definePreco(const TModalidade& jogo, double valor) {
    if (const ValorConfiguracao* v = valorConfiguracao(jogo.preco.registro))
        defineTexto(v->chave, textoPreco(valor));
}

const TModalidade& Configuracoes::modalidade() const {
    const QByteArray codigo = texto(Chave::modalidade).trimmed().toUtf8();
    if (const TModalidade* m = porRegistro(std::string_view(codigo.constData(), std::size_t(codigo.size()))))
        return *m;
    // An unknown stored code falls back to the default code, which must be one that porRegistro
    // finds, or the dereference fails.
    return *porRegistro(valorConfiguracao(Chave::modalidade).padrao);
}
void Configuracoes::defineModalidade(const TModalidade& jogo) {
    defineTexto(Chave::modalidade, qs(jogo.codigoRegistro));
}

QString Configuracoes::tamanhoFonte() const {
    return texto(Chave::tamfonte);
}
void Configuracoes::defineTamanhoFonte(const QString& texto) {
    defineTexto(Chave::tamfonte, texto);
}

TCriterio Configuracoes::criterio() const {
    // Values beyond a pool of 100 (or the prize limits) keep their defaults.
    constexpr Intervalo kNumeros{0, 100};
    TCriterio c;
    c.apostar = inteiro(Chave::apostar, kNumeros);
    c.marcado = inteiro(Chave::marcado, kNumeros);
    c.fixo = inteiro(Chave::fixo, kNumeros);
    // The prize count has its own range, kLimitesPremios, instead of 0..100.
    c.premios = inteiro(Chave::premios, kLimitesPremios);
    c.garantia = inteiro(Chave::garantia, kNumeros);
    c.condicao = inteiro(Chave::condicao, kNumeros);
    return c;
}
void Configuracoes::defineCriterio(const TCriterio& c) {
    defineTexto(Chave::apostar, QString::number(c.apostar));
    defineTexto(Chave::marcado, QString::number(c.marcado));
    defineTexto(Chave::fixo, QString::number(c.fixo));
    defineTexto(Chave::premios, QString::number(c.premios));
    defineTexto(Chave::garantia, QString::number(c.garantia));
    defineTexto(Chave::condicao, QString::number(c.condicao));
}

int Configuracoes::outros() const {
    return inteiro(Chave::outros, Intervalo{2, 100});
}
void Configuracoes::defineOutros(int universo) {
    defineTexto(Chave::outros, QString::number(universo));
}

int Configuracoes::esquerda() const {
    return inteiro(Chave::left);
}
int Configuracoes::topo() const {
    return inteiro(Chave::top);
}
void Configuracoes::definePosicao(int esquerda, int topo) {
    defineTexto(Chave::left, QString::number(esquerda));
    defineTexto(Chave::top, QString::number(topo));
}

bool Configuracoes::bordasEstendidas() const {
    return marcado(Chave::BordasExt, "s");
}
void Configuracoes::defineBordasEstendidas(bool marcado) {
    defineTexto(Chave::BordasExt, marcado ? QStringLiteral("s") : QStringLiteral("n"));
}

QString Configuracoes::pastaMatrizes() const {
    // Unlike `texto`, a stored path is used only while it names an existing folder; otherwise the
    // default folder under the working folder is returned.
    if (const auto lido = le(valorConfiguracao(Chave::pathmatrizes).nome); lido && QFileInfo(*lido).isDir())
        return *lido;
    return pasta(PastaDados::Matrizes);
}
QString Configuracoes::pastaTrabalhoEscolhida() const {
    return texto(Chave::Pasta_Trabalho);
}
void Configuracoes::escolhePastaTrabalho(const QString& pasta) {
    defineTexto(Chave::Pasta_Trabalho, pasta);
}

void Configuracoes::definePastaMatrizes(const QString& pasta) {
    defineTexto(Chave::pathmatrizes, pasta);
}

void Configuracoes::defineSempreVisivel(bool marcado) {
    defineTexto(Chave::stayontop, marcado ? QStringLiteral("1") : QStringLiteral("0"));
}

QString Configuracoes::margemTopo() const {
    // margemTopo reads Margem_Esquerda and margemEsquerda reads Margem_Topo, and defineMargens
    // writes them the same way round, so each value reads back from the getter it was set through.
    return texto(Chave::Margem_Esquerda);
}
QString Configuracoes::margemEsquerda() const {
    return texto(Chave::Margem_Topo);
}
void Configuracoes::defineMargens(const QString& topo, const QString& esquerda) {
    defineTexto(Chave::Margem_Esquerda, topo);
    defineTexto(Chave::Margem_Topo, esquerda);
}

bool Configuracoes::salvarMenorMatriz() const {
    return marcado(Chave::Menor_Matriz, "s");
}
bool Configuracoes::usarMenorMatriz() const {
    return marcado(Chave::Usar_Menor_Matriz, "s");
}
int Configuracoes::tempoMaximoVerificacao() const {
    bool ok = false;
    const int s = texto(Chave::Tempo_Verificacao).trimmed().toInt(&ok);
    // A non-integer or a value below 1 gives the table default.
    return ok && s >= 1 ? s : QString::fromUtf8(valorConfiguracao(Chave::Tempo_Verificacao).padrao).toInt();
}
void Configuracoes::defineTempoMaximoVerificacao(int segundos) {
    defineTexto(Chave::Tempo_Verificacao, QString::number(segundos));
}

void Configuracoes::defineOpcoesMatriz(bool salvarMenor, bool usarMenor) {
    defineTexto(Chave::Menor_Matriz, salvarMenor ? QStringLiteral("s") : QStringLiteral("n"));
    defineTexto(Chave::Usar_Menor_Matriz, usarMenor ? QStringLiteral("s") : QStringLiteral("n"));
}

QString Configuracoes::proxyServidor() const {
    // Until a Site value has been stored, the proxy defaults are returned even if a proxy value is
    // present.
    if (!le(valorConfiguracao(Chave::Site).nome)) return qs(valorConfiguracao(Chave::proxy_name).padrao);
    return texto(Chave::proxy_name);
}
QString Configuracoes::proxyPorta() const {
    if (!le(valorConfiguracao(Chave::Site).nome)) return qs(valorConfiguracao(Chave::proxy_port).padrao);
    return texto(Chave::proxy_port);
}
void Configuracoes::defineProxy(const QString& servidor, const QString& porta) {
    defineTexto(Chave::proxy_name, servidor);
    defineTexto(Chave::proxy_port, porta);
}
void Configuracoes::defineUsoProxy(bool usarProxy, bool usarChave) {
    defineTexto(Chave::Proxy, usarProxy ? QStringLiteral("s") : QStringLiteral("n"));
    defineTexto(Chave::Proxy_usu, usarChave ? QStringLiteral("s") : QStringLiteral("n"));
}

QString Configuracoes::site() const {
    return texto(Chave::Site);
}
void Configuracoes::defineSite(const QString& endereco) {
    defineTexto(Chave::Site, endereco);
}

bool Configuracoes::termoAceito() const {
    return marcado(Chave::Termo3, "s");
}
void Configuracoes::defineTermoAceito() {
    defineTexto(Chave::Termo3, QStringLiteral("s"));
}

QString Configuracoes::enderecoBase(Origem origem) const {
    // The configured text, or the row's default when absent, is handed to baseEfetiva, which
    // decides the base actually used.
    const QByteArray configurada = texto(chaveDaBase(origem)).toUtf8();
    return QString::fromStdString(
        baseEfetiva(origem, std::string_view(configurada.constData(), std::size_t(configurada.size()))));
}

} // namespace kembra
