/*
 * Keeps the bet ledger in a SQLite file, through Qt's QSQLITE driver, on a connection named
 * uniquely for each instance. The constructor opens the file, checks its header and quick_check,
 * then creates or migrates the schema up to kVersaoLivro. A damaged file is moved aside and the
 * error rethrown. Every statement goes through Consulta, which turns SQL errors into ErroLivro
 * values. Writes are grouped in Transacao objects that roll back unless confirmed. confere reads
 * the pending bets, checks them again against the stored contests and rewrites only the checks
 * that changed.
 */
#include "livroapostas.h"

#include "platform/pastas.h"
#include "platform/resultados.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <map>

namespace kembra {

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

std::string s(const QVariant& v) {
    return v.toString().toStdString();
}

// SQLite's result codes as the driver reports them.
bool erroOcupado(const QSqlError& e) {
    const QString c = e.nativeErrorCode();
    // A busy or locked database, by native code or by the driver's text, becomes Ocupado, a state
    // worth retrying.
    return c == QLatin1String("5") || c == QLatin1String("6") || e.text().contains(QLatin1String("locked"));
}

bool erroDanificado(const QSqlError& e) {
    // The text matches catch damage reported without a native code; these errors make the
    // constructor move the file aside.
    const QString c = e.nativeErrorCode();
    return c == QLatin1String("11") || c == QLatin1String("26") ||
           e.text().contains(QLatin1String("not a database")) ||
           e.text().contains(QLatin1String("malformed"));
}

QString carimbo() {
    // Local time to the second; two names made in the same second are told apart by the counter in
    // nomeAoLado.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

// "apostas-danificado-20261213-171500.sqlite" beside the ledger; never an existing name.
QString nomeAoLado(const QString& caminho, const QString& motivo) {
    const QFileInfo f(caminho);
    // completeBaseName drops only the last suffix: "apostas.sqlite" gives "apostas".
    QString base =
        f.dir().filePath(f.completeBaseName() + QLatin1Char('-') + motivo + QLatin1Char('-') + carimbo());
    QString nome = base + QStringLiteral(".sqlite");
    for (int i = 2; QFileInfo::exists(nome); ++i)
        nome = base + QStringLiteral("-%1.sqlite").arg(i);
    return nome;
}

QString textoAcertos(const std::vector<std::int64_t>& acertos) {
    // Stored as space-separated text; acertosDoTexto reverses it, and an empty vector round-trips
    // through "".
    QStringList l;
    for (auto v : acertos)
        l << QString::number(v);
    return l.join(QLatin1Char(' '));
}

std::vector<std::int64_t> acertosDoTexto(const QString& t) {
    std::vector<std::int64_t> v;
    for (const QString& p : t.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        v.push_back(p.toLongLong());
    return v;
}

// The current schema for a new file. The ON DELETE CASCADE clauses remove a bet's tickets and
// checks with it, which needs foreign_keys, turned on in abre.
const char* const kEsquema[] = {
    "CREATE TABLE apostas(id INTEGER PRIMARY KEY AUTOINCREMENT, jogo TEXT NOT NULL, "
    "primeiro_concurso INTEGER NOT NULL, concursos INTEGER NOT NULL DEFAULT 1, "
    "cotas_minhas INTEGER NOT NULL DEFAULT 1, cotas_total INTEGER NOT NULL DEFAULT 1, "
    "custo REAL NOT NULL DEFAULT 0, nota TEXT NOT NULL DEFAULT '', registrada TEXT NOT NULL)",
    "CREATE TABLE bilhetes(aposta INTEGER NOT NULL REFERENCES apostas(id) ON DELETE CASCADE, "
    "ordem INTEGER NOT NULL, numeros TEXT NOT NULL, PRIMARY KEY(aposta, ordem))",
    "CREATE TABLE conferencias(aposta INTEGER NOT NULL REFERENCES apostas(id) ON DELETE CASCADE, "
    "concurso INTEGER NOT NULL, sorteio INTEGER NOT NULL, data TEXT NOT NULL, resultado TEXT NOT NULL, "
    "acertos TEXT NOT NULL, premio REAL NOT NULL, a_confirmar INTEGER NOT NULL DEFAULT 0, "
    "PRIMARY KEY(aposta, concurso, sorteio))",
};

// Version 1 had no pools, notes nor prizes to confirm.
const char* const kMigracao1[] = {
    "ALTER TABLE apostas ADD COLUMN cotas_minhas INTEGER NOT NULL DEFAULT 1",
    "ALTER TABLE apostas ADD COLUMN cotas_total INTEGER NOT NULL DEFAULT 1",
    "ALTER TABLE apostas ADD COLUMN nota TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE conferencias ADD COLUMN a_confirmar INTEGER NOT NULL DEFAULT 0",
};

} // namespace

ErroLivro::ErroLivro(Tipo tipo, const QString& mensagem, const QString& detalhe)
    : std::runtime_error(mensagem.toStdString()), tipo_(tipo), detalhe_(detalhe) {}

// The default ledger file, apostas.sqlite, in the user's data folder.
QString LivroApostas::caminhoPadrao() {
    return QDir(pastaDadosUsuario()).filePath(QStringLiteral("apostas.sqlite"));
}

// The calls below run on the ledger's own connection; a failure becomes an ErroLivro in words.
namespace {

class Consulta {
public:
    Consulta(const QString& conexao, const QString& caminho, const QString& sql)
        : q_(QSqlDatabase::database(conexao, false)), caminho_(caminho) {
        if (!q_.prepare(sql)) falha();
    }
    // On a named query the results stay in it; a temporary hands them over.
    Consulta& com(const QVariant& v) & {
        q_.addBindValue(v);
        return *this;
    }
    Consulta&& com(const QVariant& v) && {
        q_.addBindValue(v);
        return std::move(*this);
    }
    // The lvalue form hands back the query it holds, so a reused statement keeps its results in
    // the Consulta.
    QSqlQuery& executa() & {
        if (!q_.exec()) falha();
        return q_;
    }
    QSqlQuery executa() && {
        if (!q_.exec()) falha();
        return std::move(q_);
    }

private:
    [[noreturn]] void falha() {
        // Busy is tested before damage, so a locked file is never taken for a damaged one and
        // moved aside.
        const QSqlError e = q_.lastError();
        if (erroOcupado(e))
            throw ErroLivro(
                ErroLivro::Tipo::Ocupado,
                QStringLiteral("O livro de apostas (%1) está em uso por outro programa. Tente de novo "
                               "em instantes.")
                    .arg(QDir::toNativeSeparators(caminho_)));
        if (erroDanificado(e))
            throw ErroLivro(ErroLivro::Tipo::Danificado,
                            QStringLiteral("O livro de apostas (%1) está danificado: %2")
                                .arg(QDir::toNativeSeparators(caminho_), e.text()),
                            e.text());
        throw ErroLivro(ErroLivro::Tipo::Gravacao, QStringLiteral("Erro no livro de apostas (%1): %2")
                                                       .arg(QDir::toNativeSeparators(caminho_), e.text()));
    }
    QSqlQuery q_;
    QString caminho_;
};

// BEGIN IMMEDIATE takes the write lock at once, so two writers wait for each other instead of failing.
class Transacao {
public:
    Transacao(const QString& conexao, const QString& caminho, bool escrita = true)
        : conexao_(conexao), caminho_(caminho) {
        // A read uses a plain BEGIN, so it takes no write lock until it needs one.
        Consulta(conexao_, caminho_, escrita ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"))
            .executa();
    }
    ~Transacao() {
        // Runs on every exit without a commit, including unwinding from a thrown ErroLivro. The
        // ROLLBACK's own result is not checked, so the destructor never throws.
        if (!feita_) QSqlQuery(QSqlDatabase::database(conexao_, false)).exec(QStringLiteral("ROLLBACK"));
    }
    void confirma() {
        Consulta(conexao_, caminho_, QStringLiteral("COMMIT")).executa();
        // Set only after COMMIT succeeds; a COMMIT that throws leaves the destructor to roll back.
        feita_ = true;
    }

private:
    QString conexao_;
    QString caminho_;
    bool feita_ = false;
};

} // namespace

LivroApostas::LivroApostas(const QString& caminho, int esperaMs)
    : conexao_(QStringLiteral("livroapostas-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      caminho_(caminho), esperaMs_(esperaMs) {
    try {
        abre();
        criaOuMigra();
    } catch (const ErroLivro& e) {
        // The connection is released first, so the file is not held open while desvia renames it.
        fecha();
        // desvia always throws its own error, so the rethrow is reached only for the other kinds.
        if (e.tipo() == ErroLivro::Tipo::Danificado) desvia(e.detalhe());
        throw;
    }
}

LivroApostas::~LivroApostas() {
    fecha();
}

void LivroApostas::fecha() {
    {
        // The QSqlDatabase handle must be gone before removeDatabase, or Qt finds the connection
        // still in use; hence the inner scope.
        QSqlDatabase db = QSqlDatabase::database(conexao_, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(conexao_);
}

void LivroApostas::abre() {
    const QString nativo = QDir::toNativeSeparators(caminho_);
    const QFileInfo info(caminho_);
    if (!QDir().mkpath(info.absolutePath()))
        throw ErroLivro(ErroLivro::Tipo::Inacessivel,
                        QStringLiteral("Não foi possível criar a pasta do livro de apostas (%1).")
                            .arg(QDir::toNativeSeparators(info.absolutePath())));
    // A missing or empty file is left for SQLite to create.
    if (info.exists() && info.size() > 0) {
        QFile f(caminho_);
        if (!f.open(QIODevice::ReadOnly))
            throw ErroLivro(
                ErroLivro::Tipo::Inacessivel,
                QStringLiteral("O livro de apostas (%1) não pôde ser lido: %2").arg(nativo, f.errorString()));
        // A file of another kind becomes Danificado with an empty message; the constructor's catch
        // passes the detail to desvia as the reason.
        if (f.read(16) != QByteArray("SQLite format 3\0", 16))
            throw ErroLivro(ErroLivro::Tipo::Danificado, QString(),
                            QStringLiteral("não é um banco de dados SQLite"));
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        throw ErroLivro(
            ErroLivro::Tipo::Inacessivel,
            QStringLiteral("O driver SQLite do Qt (QSQLITE) não está instalado; o livro de apostas "
                           "não pode ser aberto."));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexao_);
    db.setDatabaseName(caminho_);
    // SQLite waits up to esperaMs_ for another process's lock before reporting busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(esperaMs_));
    if (!db.open())
        throw ErroLivro(ErroLivro::Tipo::Inacessivel,
                        QStringLiteral("O livro de apostas (%1) não pôde ser aberto: %2")
                            .arg(nativo, db.lastError().text()));
    Consulta(conexao_, caminho_, QStringLiteral("PRAGMA foreign_keys = ON")).executa();
    QSqlQuery wal = Consulta(conexao_, caminho_, QStringLiteral("PRAGMA journal_mode = WAL")).executa();
    wal.next();
    // quick_check answers "ok" on a sound file; otherwise its first row, the first problem found,
    // becomes the reason the file is moved aside.
    QSqlQuery teste = Consulta(conexao_, caminho_, QStringLiteral("PRAGMA quick_check")).executa();
    if (teste.next() && teste.value(0).toString() != QLatin1String("ok"))
        throw ErroLivro(ErroLivro::Tipo::Danificado, QString(), teste.value(0).toString());
}

int LivroApostas::versao() const {
    QSqlQuery v = Consulta(conexao_, caminho_, QStringLiteral("PRAGMA user_version")).executa();
    // No row counts as version 0, a new file.
    return v.next() ? v.value(0).toInt() : 0;
}

void LivroApostas::criaOuMigra() {
    if (versao() == kVersaoLivro) return;
    const int encontrada = versao();
    if (encontrada > kVersaoLivro)
        throw ErroLivro(
            ErroLivro::Tipo::VersaoNova,
            QStringLiteral("O livro de apostas (%1) foi gravado por uma versão mais nova do KEMBRA e "
                           "não foi alterado.")
                .arg(QDir::toNativeSeparators(caminho_)));
    // An existing file of an older version is copied whole beside itself before the first change;
    // a new file (version 0) gets no copy.
    if (encontrada > 0) {
        // The old file, whole, before the first change.
        copiaMigracao_ = nomeAoLado(caminho_, QStringLiteral("v%1").arg(encontrada));
        // The path goes into the SQL text, so single quotes are doubled: a'b becomes a''b.
        QString sql = QStringLiteral("VACUUM INTO '%1'")
                          .arg(QString(copiaMigracao_).replace(QLatin1Char('\''), QLatin1String("''")));
        Consulta(conexao_, caminho_, sql).executa();
    }
    // The write lock is taken only now, so the version must be read again inside it.
    Transacao t(conexao_, caminho_);
    // Another program may have done it while this one waited for the lock.
    const int atual = versao();
    if (atual == 0) {
        // Version 0 gets the whole current schema.
        for (const char* sql : kEsquema)
            Consulta(conexao_, caminho_, QString::fromUtf8(sql)).executa();
    } else if (atual == 1) {
        // Version 1 gets the columns it lacks.
        for (const char* sql : kMigracao1)
            Consulta(conexao_, caminho_, QString::fromUtf8(sql)).executa();
    }
    // The version is set in the same transaction, so it is committed together with the schema
    // change.
    if (atual < kVersaoLivro)
        Consulta(conexao_, caminho_, QStringLiteral("PRAGMA user_version = %1").arg(kVersaoLivro)).executa();
    t.confirma();
}

void LivroApostas::desvia(const QString& motivo) {
    const QString nativo = QDir::toNativeSeparators(caminho_);
    // The new name is chosen before the rename and never matches an existing file.
    const QString destino = nomeAoLado(caminho_, QStringLiteral("danificado"));
    // The file keeps every byte: renamed, never rewritten; its journal files go with it.
    if (!QFile::rename(caminho_, destino))
        throw ErroLivro(
            ErroLivro::Tipo::Danificado,
            QStringLiteral("O livro de apostas (%1) está danificado (%2) e não pôde ser posto de lado. "
                           "Nada foi alterado; copie o arquivo para outro lugar antes de continuar.")
                .arg(nativo, motivo));
    // The journal files get the same new name plus their suffix, so the set-aside copy keeps any
    // writes still in the WAL.
    for (const char* extra : {"-wal", "-shm"})
        if (QFile::exists(caminho_ + QLatin1String(extra)))
            QFile::rename(caminho_ + QLatin1String(extra), destino + QLatin1String(extra));
    // Throws even after a successful rename, so no ledger object is ever built on a damaged file.
    // The next construction finds no file and creates an empty ledger.
    throw ErroLivro(ErroLivro::Tipo::Danificado,
                    QStringLiteral("O livro de apostas (%1) está danificado (%2). O arquivo foi guardado sem "
                                   "alterações como %3; um livro novo e vazio será criado no próximo uso.")
                        .arg(nativo, motivo, QDir::toNativeSeparators(destino)));
}

std::int64_t LivroApostas::registra(const Aposta& a) {
    // The bet and its tickets go in one transaction; any failure rolls back both.
    Transacao t(conexao_, caminho_);
    QSqlQuery ins =
        Consulta(conexao_, caminho_,
                 QStringLiteral("INSERT INTO apostas(jogo, primeiro_concurso, concursos, cotas_minhas, "
                                "cotas_total, custo, nota, registrada) VALUES(?, ?, ?, ?, ?, ?, ?, ?)"))
            .com(q(a.jogo))
            .com(a.primeiroConcurso)
            .com(a.concursos)
            .com(a.cotasMinhas)
            .com(a.cotasTotal)
            .com(a.custo)
            .com(q(a.nota))
            .com(q(a.registrada))
            .executa();
    // The id AUTOINCREMENT gave the new bet, used as the tickets' key.
    const std::int64_t id = ins.lastInsertId().toLongLong();
    // Prepared once and bound again for each ticket; ordem counts from 0 so tickets come back in
    // the order given.
    Consulta bilhete(conexao_, caminho_,
                     QStringLiteral("INSERT INTO bilhetes(aposta, ordem, numeros) VALUES(?, ?, ?)"));
    for (std::size_t i = 0; i < a.bilhetes.size(); ++i)
        bilhete.com(static_cast<qlonglong>(id))
            .com(static_cast<qlonglong>(i))
            .com(q(a.bilhetes[i]))
            .executa();
    t.confirma();
    return id;
}

bool LivroApostas::remove(std::int64_t id) {
    Transacao t(conexao_, caminho_);
    QSqlQuery r = Consulta(conexao_, caminho_, QStringLiteral("DELETE FROM apostas WHERE id = ?"))
                      .com(static_cast<qlonglong>(id))
                      .executa();
    // No row affected means the id did not exist. The cascades remove the tickets and checks
    // together with the bet.
    const bool removida = r.numRowsAffected() > 0;
    t.confirma();
    return removida;
}

std::vector<ApostaConferida> LivroApostas::apostas(const FiltroApostas& filtro) const {
    // One read transaction: a writer in between cannot show a bet without its tickets.
    Transacao t(conexao_, caminho_, false);
    std::vector<ApostaConferida> r;
    std::map<std::int64_t, std::size_t> indice;
    QSqlQuery a =
        Consulta(conexao_, caminho_,
                 QStringLiteral("SELECT id, jogo, primeiro_concurso, concursos, cotas_minhas, cotas_total, "
                                "custo, nota, registrada FROM apostas WHERE ? = '' OR jogo = ? "
                                "ORDER BY registrada, id"))
            .com(q(filtro.jogo))
            .com(q(filtro.jogo))
            .executa();
    while (a.next()) {
        ApostaConferida c;
        c.aposta.id = a.value(0).toLongLong();
        c.aposta.jogo = s(a.value(1));
        c.aposta.primeiroConcurso = a.value(2).toInt();
        c.aposta.concursos = a.value(3).toInt();
        c.aposta.cotasMinhas = a.value(4).toInt();
        c.aposta.cotasTotal = a.value(5).toInt();
        c.aposta.custo = a.value(6).toDouble();
        c.aposta.nota = s(a.value(7));
        c.aposta.registrada = s(a.value(8));
        // Maps each bet's id to its place in `r`, so tickets and checks read in bulk find their
        // bet.
        indice[c.aposta.id] = r.size();
        r.push_back(std::move(c));
    }
    QSqlQuery b = Consulta(conexao_, caminho_,
                           QStringLiteral("SELECT aposta, numeros FROM bilhetes ORDER BY aposta, ordem"))
                      .executa();
    // Every ticket is read, and those of bets left out by the filter are skipped; ORDER BY ordem
    // keeps each bet's tickets in order.
    while (b.next())
        if (auto it = indice.find(b.value(0).toLongLong()); it != indice.end())
            r[it->second].aposta.bilhetes.push_back(s(b.value(1)));
    QSqlQuery c =
        Consulta(conexao_, caminho_,
                 QStringLiteral("SELECT aposta, concurso, sorteio, data, resultado, acertos, premio, "
                                "a_confirmar FROM conferencias ORDER BY aposta, concurso, sorteio"))
            .executa();
    while (c.next()) {
        const auto it = indice.find(c.value(0).toLongLong());
        if (it == indice.end()) continue;
        ConferenciaSorteio k;
        k.concurso = c.value(1).toInt();
        k.sorteio = c.value(2).toInt();
        k.data = s(c.value(3));
        k.resultado = s(c.value(4));
        k.acertos = acertosDoTexto(c.value(5).toString());
        k.premio = c.value(6).toDouble();
        k.aConfirmar = c.value(7).toInt() != 0;
        r[it->second].conferencias.push_back(std::move(k));
    }
    t.confirma();
    // The pending filter runs in memory after the commit, since pendente needs the tickets and
    // checks already attached.
    if (filtro.pendentes) std::erase_if(r, [](const ApostaConferida& x) { return !pendente(x); });
    return r;
}

void LivroApostas::gravaConferencias(std::int64_t id, const std::vector<ConferenciaSorteio>& conferencias) {
    Transacao t(conexao_, caminho_);
    // Deleting all of the bet's checks and inserting the new list replaces the set as a whole,
    // inside one transaction.
    Consulta(conexao_, caminho_, QStringLiteral("DELETE FROM conferencias WHERE aposta = ?"))
        .com(static_cast<qlonglong>(id))
        .executa();
    Consulta ins(
        conexao_, caminho_,
        QStringLiteral("INSERT INTO conferencias(aposta, concurso, sorteio, data, resultado, acertos, "
                       "premio, a_confirmar) VALUES(?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const auto& c : conferencias)
        ins.com(static_cast<qlonglong>(id))
            .com(c.concurso)
            .com(c.sorteio)
            .com(q(c.data))
            .com(q(c.resultado))
            .com(textoAcertos(c.acertos))
            .com(c.premio)
            .com(c.aConfirmar ? 1 : 0)
            .executa();
    t.confirma();
}

ResumoConferencia LivroApostas::confere(const ArmazemConcursos& concursos, const std::string& jogo) {
    ResumoConferencia r;
    // Looks contests up in the given store by number as text; the lambda holds `concursos` by
    // reference, so it is valid only during this call.
    const BuscaConcurso busca = [&concursos](std::string_view codigo, int n) {
        return concursos.le(codigo, QString::number(n));
    };
    // Only the pending bets of `jogo` (an empty name takes every game) are checked again.
    for (const ApostaConferida& a : apostas({jogo, true})) {
        ++r.apostas;
        const std::vector<ConferenciaSorteio> novas = confereAposta(a.aposta, busca);
        // An unchanged result is not written back.
        if (novas == a.conferencias) continue;
        gravaConferencias(a.aposta.id, novas);
        ++r.atualizadas;
        // Counts the net new draw checks: 3 before and 5 now adds 2, while fewer now adds 0.
        r.sorteios += std::max(0, static_cast<int>(novas.size()) - static_cast<int>(a.conferencias.size()));
        // Counts the bets that became fully checked in this pass.
        if (situacaoDe(a.aposta, novas).conferida && !situacaoDe(a.aposta, a.conferencias).conferida)
            ++r.concluidas;
    }
    return r;
}

bool pendente(const ApostaConferida& a) {
    const SituacaoAposta s = situacaoDe(a.aposta, a.conferencias);
    // A bet stays pending while it is not fully checked or while a prize is still to be confirmed.
    return !s.conferida || s.aConfirmar;
}

QString textoConferencia(const ResumoConferencia& r) {
    // Empty when nothing changed, so callers have nothing to show.
    if (r.atualizadas == 0) return {};
    return QStringLiteral("Minhas apostas: %1 aposta(s) conferida(s) com resultados novos, %2 concluída(s).")
        .arg(r.atualizadas)
        .arg(r.concluidas);
}

} // namespace kembra
