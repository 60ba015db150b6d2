/*
 * Exercises the bet ledger, a SQLite file at "dados/apostas.sqlite" in a temporary folder, against
 * contests kept in an ArmazemConcursos over that same folder. Each test opens LivroApostas on the
 * path, registers bets made by apostaDeTeste, and checks them with confere, which reads only what
 * guardaConcurso has already put in the store, so the store must be filled first. Other tests
 * damage, downgrade or lock the file through their own named QSqlDatabase connections, then check
 * how the ledger refuses it, moves it aside or migrates it.
 */
#include "../core/apostas_teste.h"
#include "platform/livroapostas.h"
#include "platform/resultados.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

using namespace kembra;

namespace {

// Gives an empty array when the file cannot be opened, so a missing side file compares unequal to
// any non-empty content.
QByteArray conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The parent folder is not created here; a failed open ends only this helper, since a gtest ASSERT
// returns from the void function it is in.
void grava(const QString& caminho, const QByteArray& dados) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

// The ledger's folder and a work folder whose Concursos holds the operator's real answers.
class LivroApostasTest : public ::testing::Test {
protected:
    // Only the path is built; the "dados" folder is not made here.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        livro = dir.filePath(QStringLiteral("dados/apostas.sqlite"));
    }
    // Loads a recorded answer by file name, picks the Dupla Sena API when the name starts with
    // "dupla" and Mega-Sena otherwise, and writes every contest the answer yields into the store.
    void guardaConcurso(const char* resposta) {
        const QByteArray json =
            conteudo(QStringLiteral(KEMBRA_TEST_DATA "/caixa-api/") + QLatin1String(resposta));
        ASSERT_FALSE(json.isEmpty());
        const RespostaApi r = leRespostaApi(json);
        const JogoApi* api =
            jogoApiDoCodigo(QLatin1String(resposta).startsWith(QLatin1String("dupla")) ? "DS1" : "MS");
        ASSERT_NE(api, nullptr);
        for (const auto& c : concursosDaResposta(*api, r, std::nullopt))
            ASSERT_TRUE(armazem.grava(c.codigo, c.concurso));
    }
    // Files in "dados" other than the ledger and its "-wal" and "-shm" companions, which is where
    // a damaged ledger set aside shows up.
    std::vector<QString> ladoALado() const {
        std::vector<QString> r;
        for (const QString& n : QDir(dir.filePath(QStringLiteral("dados"))).entryList(QDir::Files))
            if (n != QLatin1String("apostas.sqlite") && !n.endsWith(QLatin1String("-wal")) &&
                !n.endsWith(QLatin1String("-shm")))
                r.push_back(dir.filePath(QStringLiteral("dados/") + n));
        return r;
    }

    QTemporaryDir dir;
    QString livro;
    // Declared after dir, so dir.path() already exists when the store is built from it.
    ArmazemConcursos armazem{dir.path()};
};

} // namespace

TEST_F(LivroApostasTest, RegistraConfereERemove) {
    guardaConcurso("megasena_2913.json");
    LivroApostas l(livro);
    // The bet covers two contests from 2913, so checking 2913 alone updates it without concluding
    // it.
    Aposta a = apostaDeTeste("MS", 2913, {" 01 02 17 21 34 52", " 17 21 34 52 55 01"}, 2);
    // One share of four, so the expected share is (1007.29 + 63438.03) / 4 = 16111.33.
    a.cotasMinhas = 1;
    a.cotasTotal = 4;
    a.nota = "bolão da firma";
    const auto id = l.registra(a);
    EXPECT_GT(id, 0);

    // atualizadas counts bets that gained a check; concluidas counts bets with no contest left to
    // check.
    ResumoConferencia r = l.confere(armazem);
    EXPECT_EQ(r.atualizadas, 1);
    EXPECT_EQ(r.concluidas, 0); // 2914 is not held yet
    auto todas = l.apostas();
    ASSERT_EQ(todas.size(), 1u);
    EXPECT_EQ(todas[0].aposta.bilhetes, a.bilhetes);
    EXPECT_EQ(todas[0].aposta.nota, a.nota);
    ASSERT_EQ(todas[0].conferencias.size(), 1u);
    EXPECT_NEAR(situacaoDe(todas[0].aposta, todas[0].conferencias).premioCota, (1007.29 + 63438.03) / 4,
                0.005);

    // Checking again changes nothing.
    EXPECT_EQ(l.confere(armazem).atualizadas, 0);
    EXPECT_EQ(l.apostas()[0].conferencias, todas[0].conferencias);

    guardaConcurso("megasena_2914.json");
    r = l.confere(armazem);
    EXPECT_EQ(r.concluidas, 1);
    EXPECT_TRUE(l.apostas({"MS", true}).empty());
    EXPECT_EQ(l.apostas({"LF", false}).size(), 0u);

    // A second removal of the same id reports false.
    EXPECT_TRUE(l.remove(id));
    EXPECT_FALSE(l.remove(id));
    // The tickets and checks went with it (foreign keys on).
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("conta"));
    db.setDatabaseName(livro);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(
        QStringLiteral("SELECT (SELECT count(*) FROM bilhetes) + (SELECT count(*) FROM conferencias)")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    q.finish();
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA journal_mode")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("wal"));
    // Query and connection handles are dropped before removeDatabase, which otherwise finds the
    // connection still in use.
    q = QSqlQuery();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("conta"));
}

// One ticket on a one-contest Dupla Sena bet is checked against both draws and concludes in a
// single check.
TEST_F(LivroApostasTest, DuplaSenaComOsDoisSorteios) {
    guardaConcurso("duplasena_2859.json");
    LivroApostas l(livro);
    l.registra(apostaDeTeste("DS", 2859, {" 14 26 29 40 41 42"}));
    EXPECT_EQ(l.confere(armazem).concluidas, 1);
    const auto a = l.apostas()[0];
    EXPECT_EQ(situacaoDe(a.aposta, a.conferencias).textoPremio, "R$ 3,32");
}

TEST_F(LivroApostasTest, ArquivoDanificadoFicaDeLadoIntacto) {
    struct Caso {
        const char* nome;
        QByteArray dados;
    };
    // A valid SQLite header string padded to 16 + 4080 = 4096 bytes, a header with no usable
    // pages.
    QByteArray truncado("SQLite format 3\0", 16);
    truncado += QByteArray(4080, '\x7f');
    const Caso casos[] = {{"texto", "isto não é um livro de apostas\n"}, {"cabeçalho sem páginas", truncado}};
    for (const Caso& c : casos) {
        // Each case starts from an empty "dados" folder, so exactly one set-aside file is
        // expected.
        QDir(dir.filePath(QStringLiteral("dados"))).removeRecursively();
        QDir().mkpath(dir.filePath(QStringLiteral("dados")));
        grava(livro, c.dados);
        // Opening must throw Danificado, naming both the ledger path and the set-aside copy, which
        // keeps the damaged bytes unchanged.
        try {
            LivroApostas l(livro);
            ADD_FAILURE() << c.nome << ": abriu";
        } catch (const ErroLivro& e) {
            EXPECT_EQ(e.tipo(), ErroLivro::Tipo::Danificado) << c.nome;
            EXPECT_TRUE(e.mensagem().contains(QDir::toNativeSeparators(livro))) << c.nome;
            EXPECT_TRUE(e.mensagem().contains(QStringLiteral("danificado"))) << c.nome;
            const auto lado = ladoALado();
            ASSERT_EQ(lado.size(), 1u) << c.nome;
            EXPECT_TRUE(e.mensagem().contains(QDir::toNativeSeparators(lado[0]))) << c.nome;
            EXPECT_EQ(conteudo(lado[0]), c.dados) << c.nome;
        }
        // Only the next opening starts an empty ledger, the damaged one still aside.
        EXPECT_FALSE(QFile::exists(livro));
        LivroApostas novo(livro);
        EXPECT_TRUE(novo.apostas().empty());
        EXPECT_EQ(ladoALado().size(), 1u);
    }
}

TEST_F(LivroApostasTest, MigraEsquemaAntigoDepoisDeCopiar) {
    QDir().mkpath(dir.filePath(QStringLiteral("dados")));
    const QString antigo = QStringLiteral(KEMBRA_TEST_DATA "/apostas/apostas-v1.sqlite");
    ASSERT_TRUE(QFile::copy(antigo, livro));
    // Owner read and write are set on the copy so the ledger can migrate it in place.
    QFile::setPermissions(livro, QFile::ReadOwner | QFile::WriteOwner);
    LivroApostas l(livro);
    EXPECT_EQ(l.versao(), kVersaoLivro);
    // The copy is taken before migrating, so its user_version is still 1 while the ledger reports
    // kVersaoLivro.
    ASSERT_FALSE(l.copiaMigracao().isEmpty());
    {
        // The copy is the old ledger as it was.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("copia"));
        db.setDatabaseName(l.copiaMigracao());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("copia"));

    const auto todas = l.apostas();
    ASSERT_EQ(todas.size(), 2u);
    // Columns absent from the old schema come back as one share in total and an empty note.
    EXPECT_EQ(todas[0].aposta.cotasTotal, 1);
    EXPECT_EQ(todas[0].aposta.nota, "");
    ASSERT_EQ(todas[0].conferencias.size(), 1u);
    EXPECT_NEAR(todas[0].conferencias[0].premio, 1007.29, 0.001);
    EXPECT_EQ(todas[1].aposta.bilhetes.size(), 2u);
    EXPECT_EQ(todas[1].aposta.concursos, 3);
    // Opening again migrates nothing more.
    LivroApostas outra(livro);
    EXPECT_TRUE(outra.copiaMigracao().isEmpty());
}

TEST_F(LivroApostasTest, VersaoMaisNovaNaoETocada) {
    {
        LivroApostas l(livro);
        l.registra(apostaDeTeste("MS", 1, {" 01 02 03 04 05 06"}));
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("nova"));
        db.setDatabaseName(livro);
        ASSERT_TRUE(db.open());
        // Raising user_version to 9 behind the ledger's back makes the next open throw VersaoNova.
        QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 9"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("nova"));
    try {
        LivroApostas l(livro);
        ADD_FAILURE() << "abriu";
    } catch (const ErroLivro& e) {
        EXPECT_EQ(e.tipo(), ErroLivro::Tipo::VersaoNova);
    }
    // A newer ledger is neither moved aside nor replaced.
    EXPECT_TRUE(QFile::exists(livro));
    EXPECT_TRUE(ladoALado().empty());
}

TEST_F(LivroApostasTest, OcupadoEsperaEDiz) {
    LivroApostas l(livro, 200);
    LivroApostas outro(livro, 200);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("trava"));
        db.setDatabaseName(livro);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // BEGIN IMMEDIATE on a third connection holds the write lock, so registra on l must throw
        // Ocupado with the in-use message.
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        try {
            l.registra(apostaDeTeste("MS", 1, {" 01 02 03 04 05 06"}));
            ADD_FAILURE() << "gravou com o livro travado";
        } catch (const ErroLivro& e) {
            EXPECT_EQ(e.tipo(), ErroLivro::Tipo::Ocupado);
            EXPECT_TRUE(e.mensagem().contains(QStringLiteral("em uso por outro programa")));
        }
        // Readers are not held up by a writer.
        EXPECT_TRUE(outro.apostas().empty());
        ASSERT_TRUE(q.exec(QStringLiteral("ROLLBACK")));
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("trava"));
    // After the rollback releases the lock the same ledger writes, and the other ledger sees the
    // new bet.
    EXPECT_GT(l.registra(apostaDeTeste("MS", 1, {" 01 02 03 04 05 06"})), 0);
    EXPECT_EQ(outro.apostas().size(), 1u);
}

int main(int argc, char** argv) {
    // The Qt SQL driver used by every test needs an application object before any connection is
    // opened.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
