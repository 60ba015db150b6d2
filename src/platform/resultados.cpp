/*
 * Moves contests and results between the work folder's files and the core types. leRespostaApi
 * turns one results-API JSON answer into RespostaApi. ArmazemConcursos keeps one text file per
 * contest in the Concursos folder, and gravaHistorico rebuilds a game's results file from those
 * files. importaHistorico parses a spreadsheet, stores only the contests not yet on disk while
 * holding a lock file, and then rebuilds the results file.
 */
#include "resultados.h"

#include "platform/configuracoes.h"
#include "platform/gravacao.h"
#include "platform/texto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cmath>

namespace kembra {

namespace {

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string ss(const QString& s) {
    return s.toStdString();
}

// An integral JSON number as decimal text; other numbers and texts as they are.
std::optional<std::string> textoDe(const QJsonValue& v) {
    if (v.isString()) return ss(v.toString());
    if (v.isDouble()) {
        const double d = v.toDouble();
        // Doubles below 2^53 (about 9.007e15) hold integers exactly, so the cast is exact: 2750.0
        // becomes "2750", while 2750.5 goes through textoGeral15.
        if (std::floor(d) == d && std::fabs(d) < 9e15) return std::to_string(static_cast<long long>(d));
        return textoGeral15(d);
    }
    // Booleans, null, arrays, objects and a missing key all give nothing.
    return std::nullopt;
}

std::optional<std::vector<std::string>> listaDe(const QJsonObject& o, const char* chave) {
    const QJsonValue v = o.value(QLatin1StringView(chave));
    if (!v.isArray()) return std::nullopt;
    std::vector<std::string> r;
    for (const QJsonValue& e : v.toArray()) {
        const auto t = textoDe(e);
        // A single element that is neither text nor number drops the whole list, so the caller
        // sees it as absent rather than shortened.
        if (!t) return std::nullopt;
        r.push_back(*t);
    }
    return r;
}

std::vector<std::string> paraStd(const QStringList& l) {
    std::vector<std::string> r;
    r.reserve(static_cast<std::size_t>(l.size()));
    for (const QString& s : l)
        r.push_back(ss(s));
    return r;
}

QStringList paraQt(const std::vector<std::string>& l) {
    QStringList r;
    r.reserve(static_cast<qsizetype>(l.size()));
    for (const std::string& s : l)
        r << qs(s);
    return r;
}

} // namespace

RespostaApi leRespostaApi(const QByteArray& json) {
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isObject())
        throw ErroResposta("JSON inválido: " + ss(erro.errorString()));
    const QJsonObject o = doc.object();
    RespostaApi r;
    // The contest number may arrive as a JSON number or as text; either becomes text.
    r.numero = textoDe(o.value(QLatin1StringView("numero")));
    if (o.value(QLatin1StringView("dataApuracao")).isString())
        r.dataApuracao = ss(o.value(QLatin1StringView("dataApuracao")).toString());
    if (o.value(QLatin1StringView("tipoJogo")).isString())
        r.tipoJogo = ss(o.value(QLatin1StringView("tipoJogo")).toString());
    // null, NUL padding and a missing key all read as an empty text.
    r.nomeTimeCoracaoMesSorte =
        textoLimpo(ss(o.value(QLatin1StringView("nomeTimeCoracaoMesSorte")).toString()));
    r.listaDezenas = listaDe(o, "listaDezenas");
    r.listaDezenasSegundoSorteio = listaDe(o, "listaDezenasSegundoSorteio");
    r.dezenasSorteadasOrdemSorteio = listaDe(o, "dezenasSorteadasOrdemSorteio");
    const QJsonValue faixas = o.value(QLatin1StringView("listaRateioPremio"));
    if (faixas.isArray()) {
        std::vector<FaixaApi> v;
        for (const QJsonValue& e : faixas.toArray()) {
            // A non-object element reads as an empty object, so its band is still pushed with
            // default fields and later bands keep their positions.
            const QJsonObject f = e.toObject();
            FaixaApi fa;
            if (const auto g = textoDe(f.value(QLatin1StringView("numeroDeGanhadores"))))
                fa.numeroDeGanhadores = leInteiro(*g);
            const QJsonValue valor = f.value(QLatin1StringView("valorPremio"));
            // The prize may be a JSON number or text; text goes through leValor.
            if (valor.isDouble())
                fa.valorPremio = valor.toDouble();
            else if (valor.isString())
                fa.valorPremio = leValor(ss(valor.toString()));
            v.push_back(fa);
        }
        r.listaRateioPremio = std::move(v);
    }
    return r;
}

ArmazemConcursos::ArmazemConcursos(const QString& pastaTrabalho)
    : pasta_(QDir(pastaTrabalho).filePath(nomePasta(PastaDados::Concursos))) {}

bool ArmazemConcursos::criaPasta() const {
    // The result of mkpath is not used; checking isDir afterwards also gives true when the folder
    // was already there.
    QDir().mkpath(pasta_);
    return QFileInfo(pasta_).isDir();
}

QString ArmazemConcursos::caminho(std::string_view codigo, const QString& numero) const {
    return QDir(pasta_).filePath(qs(nomeArquivoConcurso(codigo, ss(numero))));
}

bool ArmazemConcursos::existe(std::string_view codigo, const QString& numero) const {
    return QFileInfo(caminho(codigo, numero)).isFile();
}

std::optional<TConcurso> ArmazemConcursos::le(std::string_view codigo, const QString& numero) const {
    QStringList linhas;
    // A missing file returns nothing before leArquivoTexto is tried.
    if (!existe(codigo, numero) || !leArquivoTexto(caminho(codigo, numero), linhas)) return std::nullopt;
    return concursoDasLinhas(paraStd(linhas));
}

bool ArmazemConcursos::grava(std::string_view codigo, const TConcurso& c, QString* erro) const {
    if (!criaPasta()) {
        if (erro)
            *erro =
                QStringLiteral("Erro ao criar a pasta chamada %1. ").arg(QDir::toNativeSeparators(pasta_));
        return false;
    }
    return gravaArquivoTexto(caminho(codigo, qs(c.numero)), paraQt(linhasDoConcurso(c)), erro);
}

bool ArmazemConcursos::gravaNovo(std::string_view codigo, const TConcurso& c) const {
    // Thousands of files at once: a temporary name renamed into place, without waiting for the disk on each.
    const QString destino = caminho(codigo, qs(c.numero));
    // Checked before the text is built, to spare the work; the rename below still refuses an
    // existing destination, because QFile::rename does not overwrite.
    if (QFileInfo::exists(destino)) return false;
    QByteArray dados;
    for (const std::string& l : linhasDoConcurso(c))
        dados += paraWindows1252(qs(l)) + "\r\n";
    // A name of its own, created exclusively: two imports at once never share or truncate a temporary file,
    // and the rename never replaces a contest another one stored meanwhile.
    QFile f;
    // Up to 16 random names, each a 64-bit value written as 16 zero-padded hex digits; NewOnly
    // fails when the name already exists.
    for (int tentativa = 0; tentativa < 16 && !f.isOpen(); ++tentativa) {
        f.setFileName(QDir(pasta_).filePath(
            QStringLiteral(".kembra_%1.tmp").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))));
        // Clearing the name after a failed open lets the loop try another.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) f.setFileName(QString());
    }
    if (!f.isOpen()) return false;
    const QString temporario = f.fileName();
    // The write must report every byte; flush only hands Qt's buffer to the system.
    const bool ok = f.write(dados) == dados.size() && f.flush();
    f.close();
    // The rename fails when another writer stored the destination meanwhile; then the temporary
    // file is removed and false is returned, as after a failed write.
    if (ok && QFile::rename(temporario, destino)) return true;
    QFile::remove(temporario);
    return false;
}

bool ArmazemConcursos::apaga(std::string_view codigo, const QString& numero) const {
    return QFile::remove(caminho(codigo, numero));
}

std::optional<int> ArmazemConcursos::ultimo(std::string_view codigo) const {
    QFile f(QDir(pasta_).filePath(qs(nomeArquivoUltimo(codigo))));
    if (!f.exists()) return std::nullopt;
    // A file that exists but cannot be opened gives 1, the same answer as one holding no integer.
    if (!f.open(QIODevice::ReadOnly)) return 1;
    return leUltimo(ss(decodificaTexto(f.readAll())));
}

bool ArmazemConcursos::gravaUltimo(std::string_view codigo, const QString& texto, QString* erro) const {
    if (!criaPasta()) {
        if (erro) *erro = QStringLiteral("Erro ao criar a pasta chamada %1.").arg(QDir::toNativeSeparators(pasta_));
        return false;
    }
    return gravaArquivo(QDir(pasta_).filePath(qs(nomeArquivoUltimo(codigo))), paraWindows1252(texto), erro);
}

std::map<int, TConcurso> ArmazemConcursos::todos(std::string_view codigo) const {
    std::map<int, TConcurso> r;
    const QString prefixo = qs(codigo) + QLatin1Char('_');
    const QStringList nomes = QDir(pasta_).entryList({prefixo + QStringLiteral("*.txt")}, QDir::Files);
    for (const QString& nome : nomes) {
        // Takes the text between the prefix and ".txt" (4 characters). For "MS_0123.txt" with
        // prefix "MS_" this is "0123", which is rejected because QString::number(123) gives "123";
        // "0", negatives and "+5" are rejected the same way, so le rebuilds exactly the file name
        // that was listed.
        const QString meio = nome.mid(prefixo.size(), nome.size() - prefixo.size() - 4);
        bool ok = false;
        const int n = meio.toInt(&ok);
        if (!ok || n < 1 || QString::number(n) != meio) continue;
        // Unreadable files are skipped without notice.
        if (auto c = le(codigo, meio)) r.emplace(n, std::move(*c));
    }
    return r;
}

QString pastaResultados(const QString& pastaTrabalho) {
    return QDir(pastaTrabalho).filePath(nomePasta(PastaDados::Resultados));
}

QString arquivoResultados(const QString& pastaTrabalho, std::string_view codigoResultados) {
    if (codigoResultados.empty()) return {};
    const QString procurado = qs(codigoResultados) + QStringLiteral(".txt");
    const QDir dir(pastaResultados(pastaTrabalho));
    // A case-blind match finds "ABC.TXT" for code "abc"; when several names match, the first in
    // listing order wins.
    for (const QString& nome : dir.entryList(QDir::Files))
        if (nome.compare(procurado, Qt::CaseInsensitive) == 0) return dir.filePath(nome);
    return {};
}

std::optional<std::vector<std::string>> leResultados(const QString& pastaTrabalho,
                                                     std::string_view codigoResultados) {
    const QString arquivo = arquivoResultados(pastaTrabalho, codigoResultados);
    QStringList linhas;
    if (arquivo.isEmpty() || !leArquivoTexto(arquivo, linhas)) return std::nullopt;
    return paraStd(linhas);
}

bool gravaResultados(const QString& pastaTrabalho, std::string_view codigoResultados,
                     const std::vector<std::string>& linhas, QString* erro) {
    const QString pasta = pastaResultados(pastaTrabalho);
    // A failed mkpath is not reported here; it shows up as the write's error.
    QDir().mkpath(pasta);
    QString arquivo = arquivoResultados(pastaTrabalho, codigoResultados);
    // An existing file keeps its own casing; only a new one is named in lower case.
    if (arquivo.isEmpty())
        arquivo = QDir(pasta).filePath(qs(codigoResultados).toLower() + QStringLiteral(".txt"));
    return gravaArquivoTexto(arquivo, paraQt(linhas), erro);
}

HistoricoGravado gravaHistorico(const QString& pastaTrabalho, std::string_view codigo) {
    HistoricoGravado g;
    const Historico h = montaHistorico(codigo, ArmazemConcursos(pastaTrabalho).todos(codigo));
    g.linhas = static_cast<int>(h.linhas.size());
    g.primeiroAusente = h.primeiroAusente;
    // With no lines, the existing results file is left as it was.
    if (h.linhas.empty()) {
        g.erro = QStringLiteral("Nenhum concurso a partir do 1 na pasta Concursos.");
        return g;
    }
    g.sucesso = gravaResultados(pastaTrabalho, codigo, h.linhas, &g.erro);
    return g;
}

ResultadoImportacao importaHistorico(const QString& pastaTrabalho, const TModalidade& jogo,
                                     const QString& arquivoCsv) {
    ResultadoImportacao r;
    const std::string_view codigo = jogo.codigoConcurso;
    // Both codes are needed, one to name the contest files and one to name the results file.
    if (codigo.empty() || jogo.codigoResultados.empty()) {
        r.mensagem = qs(kSemResultadosModalidade);
        return r;
    }
    QStringList linhas;
    QString erro;
    if (!leArquivoTexto(arquivoCsv, linhas, &erro)) {
        r.mensagem = QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(arquivoCsv, erro);
        return r;
    }
    ImportacaoCsv csv;
    try {
        csv = importaHistoricoCsv(paraStd(linhas), jogo);
    } catch (const ErroImportacao& e) {
        r.mensagem = QString::fromUtf8(e.what());
        return r;
    }
    const ArmazemConcursos armazem(pastaTrabalho);
    if (!armazem.criaPasta()) {
        r.mensagem = QStringLiteral("Erro ao criar a pasta chamada %1. ")
                         .arg(QDir::toNativeSeparators(armazem.pasta()));
        return r;
    }
    // One import at a time per store: a second one waits, then finds the contests already there.
    QLockFile trava(QDir(armazem.pasta()).filePath(QStringLiteral(".kembra_importacao.lock")));
    trava.setStaleLockTime(10 * 60 * 1000);
    if (!trava.tryLock(10 * 60 * 1000)) {
        // Held by another import, or not even the lock file could be written (a full or read-only disk).
        r.mensagem = trava.error() == QLockFile::LockFailedError
                         ? QStringLiteral("Outra importação está gravando na pasta %1; tente de novo quando ela "
                                          "terminar.")
                               .arg(QDir::toNativeSeparators(armazem.pasta()))
                         : qs(mensagemErroGravar(ss(QDir::toNativeSeparators(trava.fileName()))));
        return r;
    }
    // Runs only while the lock is held, so no other import into this folder is writing temporary
    // files at that moment.
    limpaTemporariosAntigos(armazem.pasta());
    for (const TConcurso& c : csv.concursos) {
        // Every spreadsheet contest is counted, including those kept as already stored.
        ++r.concursos;
        // A stored contest (downloaded, typed) is worth more than the spreadsheet's copy.
        if (armazem.existe(codigo, qs(c.numero))) continue;
        // The first failed write stops the import: contests already written stay, the results file
        // is not rebuilt and sucesso stays false.
        if (!armazem.gravaNovo(codigo, c)) {
            r.mensagem =
                qs(mensagemErroGravar(ss(QDir::toNativeSeparators(armazem.caminho(codigo, qs(c.numero))))));
            return r;
        }
        ++r.novos;
    }
    r.ignoradas = csv.ignoradas;
    // The results file is rebuilt even when no contest was new.
    const HistoricoGravado h = gravaHistorico(pastaTrabalho, codigo);
    r.linhasResultados = h.linhas;
    r.sucesso = h.sucesso;
    // E.g. "120 concursos lidos, 5 novos; 120 linhas em xyz.txt"; the file name is looked up again
    // so it shows the case the file actually has.
    r.mensagem = h.sucesso ? QStringLiteral("%1 concursos lidos, %2 novos; %3 linhas em %4.")
                                 .arg(r.concursos)
                                 .arg(r.novos)
                                 .arg(h.linhas)
                                 .arg(QFileInfo(arquivoResultados(pastaTrabalho, codigo)).fileName())
                           : h.erro;
    return r;
}

} // namespace kembra
