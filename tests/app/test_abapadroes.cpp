// The "Padrões" tab driven through its controls, with a fake main window, in a temporary working folder.
#include "app/abas/abapadroes.h"
#include "app/comum/dialogos.h"
#include "platform/texto.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kembra;

namespace {

// Fake main window. parado is the inverse of emOperacao, and each call the page makes is recorded
// in a field.
class PrincipalFalsa final : public LigacaoPadroes {
public:
    bool emOperacao = false;
    std::string codigo = "MS";
    QString pasta;
    QString selecionados;
    QString marcados;
    QString concurso;
    // Appears in the status text after filters are built from the contest.
    QString numeroConcurso = QStringLiteral("0100");
    int abasConcursos = 0;
    QString status;
    int alteracoes = 0;
    std::vector<TFiltro> filtros;
    QString statusFiltros;

    bool parado() const override { return !emOperacao; }
    std::string codigoJogo() const override { return codigo; }
    QString pastaTrabalho() const override { return pasta; }
    QString numerosSelecionados() const override { return selecionados; }
    void marcaNoSeletor(const QString& numeros) override { marcados = numeros; }
    QString numerosDoConcurso() const override { return concurso; }
    QString numeroDoConcurso() const override { return numeroConcurso; }
    void mostraAbaConcursos() override { ++abasConcursos; }
    void defineStatus(const QString& texto) override { status = texto; }
    void padroesAlterados() override { ++alteracoes; }
    void substituiFiltros(const std::vector<TFiltro>& f, const QString& s) override {
        filtros = f;
        statusFiltros = s;
    }
};

QString u8(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

class TesteAbaPadroes : public QObject {
    Q_OBJECT

private:
    // One temporary folder for the whole class. init deletes its files before each test, so
    // pattern files do not carry over.
    QTemporaryDir pasta;
    std::unique_ptr<PrincipalFalsa> p;
    std::unique_ptr<AbaPadroes> a;

    template <typename T> T* c(const char* nome) {
        T* w = a->findChild<T*>(QLatin1StringView(nome));
        if (!w) qFatal("controle %s não encontrado", nome);
        return w;
    }
    // A real mouse click on the button. init shows the page, and clicking list items by their
    // rectangle needs a laid-out list.
    void clica(const char* nome) { QTest::mouseClick(c<QPushButton>(nome), Qt::LeftButton); }
    // Registering takes the name from sEdit5 and the numbers from the selector, here the fake's
    // selecionados.
    void cadastra(const QString& nome, const QString& numeros) {
        c<QLineEdit>("sEdit5")->setText(nome);
        p->selecionados = numeros;
        clica("botaoCadastrarPadrao");
    }
    QStringList nomes() {
        QStringList r;
        for (int i = 0; i < c<QListWidget>("sListBox1")->count(); ++i)
            r << c<QListWidget>("sListBox1")->item(i)->text();
        return r;
    }
    // Patterns are kept per game in KEMBRA_Padroes_<code>.txt, one "name | numbers" line each.
    QStringList arquivo(const char* codigo) {
        QStringList l;
        leArquivoTexto(pasta.filePath(QStringLiteral("KEMBRA_Padroes_%1.txt").arg(QLatin1StringView(codigo))),
                       l);
        return l;
    }

private Q_SLOTS:
    void initTestCase() { dialogos::modoTeste(true); }
    void init() {
        // Only files are removed. A folder left in the temporary folder would survive, so tests
        // that create one remove it themselves.
        for (const auto& f : QDir(pasta.path()).entryList(QDir::Files))
            QFile::remove(pasta.filePath(f));
        dialogos::limpaMostradas();
        p = std::make_unique<PrincipalFalsa>();
        p->pasta = pasta.path();
        // The page is rebuilt on the new fake each time, so no list or game code is kept from the
        // previous test.
        a = std::make_unique<AbaPadroes>(*p);
        a->show();
    }

    void salvarSemPadroesGravaArquivoVazio() {
        clica("botaoSalvarPadroes");
        // Saving an empty list still creates the file, with size 0, and reopening it gives an
        // empty list.
        QVERIFY(QFile::exists(pasta.filePath(QStringLiteral("KEMBRA_Padroes_MS.txt"))));
        QCOMPARE(QFileInfo(pasta.filePath(QStringLiteral("KEMBRA_Padroes_MS.txt"))).size(), 0);
        QCOMPARE(p->status, QStringLiteral("Arquivo ") +
                                pasta.filePath(QStringLiteral("KEMBRA_Padroes_MS.txt")) +
                                QStringLiteral(" salvo com sucesso!"));
        clica("botaoAbrirPadroes");
        QVERIFY(nomes().isEmpty());
    }

    void cadastroRecusasESalvamento() {
        const struct {
            const char* nome;
            const char* numeros;
            const char* mensagem;
        } recusas[] = {
            {"", "05 06", "Defina o nome do padrão e selecione os números que representam este padrão."},
            {"MEU", "", "Defina o nome do padrão e selecione os números que representam este padrão."},
            {"A | B", "05 06", "O nome não pode conter \" | \"."},
        };
        for (const auto& r : recusas) {
            dialogos::limpaMostradas();
            cadastra(u8(r.nome), u8(r.numeros));
            QCOMPARE(dialogos::mostradas(), QStringList{u8(r.mensagem)});
        }
        QVERIFY(nomes().isEmpty());
        // A refused registration does not create the file.
        QVERIFY(!QFile::exists(pasta.filePath(QStringLiteral("KEMBRA_Padroes_MS.txt"))));
        cadastra(QStringLiteral("Baixos"), QStringLiteral("01 02 03"));
        cadastra(QStringLiteral("Meu"), QStringLiteral("05 06 07 10"));
        QCOMPARE(nomes(), (QStringList{QStringLiteral("Baixos"), QStringLiteral("Meu")}));
        QVERIFY(c<QLineEdit>("sEdit5")->text().isEmpty());
        // Each registration is written at once without "Salvar", padroesAlterados fires once per
        // registration, and the name field is cleared.
        QCOMPARE(arquivo("MS"),
                 (QStringList{QStringLiteral("Baixos | 01 02 03"), QStringLiteral("Meu | 05 06 07 10")}));
        QCOMPARE(p->alteracoes, 2);
        QCOMPARE(a->padroes().at(1).second, QStringLiteral("05 06 07 10"));
    }

    void selecaoMarcaOSeletorEAlteraMoveRemove() {
        cadastra(QStringLiteral("A"), QStringLiteral("01"));
        cadastra(QStringLiteral("B"), QStringLiteral("02"));
        cadastra(QStringLiteral("C"), QStringLiteral("03"));
        auto* lista = c<QListWidget>("sListBox1");
        c<QListWidget>("sListBox1")->clearSelection();
        clica("botaoAlterarPadrao");
        // Nothing is selected, so altering is refused.
        QCOMPARE(dialogos::mostradas(), QStringList{u8("Selecione algum padrão para poder alterar.")});
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualItemRect(lista->item(1)).center());
        // Clicking row 1 loads its name into the field and marks its numbers on the selector.
        QCOMPARE(c<QLineEdit>("sEdit5")->text(), QStringLiteral("B"));
        QCOMPARE(p->marcados, QStringLiteral("02"));
        p->selecionados = QStringLiteral("02 20");
        c<QLineEdit>("sEdit5")->setText(QStringLiteral("B2"));
        clica("botaoAlterarPadrao");
        QCOMPARE(nomes(), (QStringList{QStringLiteral("A"), QStringLiteral("B2"), QStringLiteral("C")}));
        // Altering replaces both the name and the numbers of the selected row, in place, and
        // rewrites the file.
        QCOMPARE(arquivo("MS").at(1), QStringLiteral("B2 | 02 20"));
        clica("botaoSobePadrao");
        clica("botaoSobePadrao"); // at the top: nothing
        QCOMPARE(nomes(), (QStringList{QStringLiteral("B2"), QStringLiteral("A"), QStringLiteral("C")}));
        // The current row follows the moved item, so the next moves and the removal act on B2.
        QCOMPARE(lista->currentRow(), 0);
        clica("botaoDescePadrao");
        // B2 moves back to row 1 and is removed there, leaving A and C.
        clica("botaoRemoverPadrao");
        QCOMPARE(nomes(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
        QCOMPARE(arquivo("MS"), (QStringList{QStringLiteral("A | 01"), QStringLiteral("C | 03")}));
        // While an operation runs nothing changes.
        p->emOperacao = true;
        lista->setCurrentRow(0);
        clica("botaoRemoverPadrao");
        cadastra(QStringLiteral("D"), QStringLiteral("04"));
        // With emOperacao set, parado() is false. Neither the removal nor the registration changes
        // the list.
        QCOMPARE(nomes().size(), 2);
    }

    void trocaDeJogoTrocaALista() {
        cadastra(QStringLiteral("Mega"), QStringLiteral("01 60"));
        p->codigo = "LF";
        // abrir reloads from the current game's file, so each game keeps its own list.
        a->abrir();
        QVERIFY(nomes().isEmpty());
        cadastra(QStringLiteral("Facil"), QStringLiteral("01 25"));
        p->codigo = "MS";
        a->abrir();
        QCOMPARE(nomes(), QStringList{QStringLiteral("Mega")});
        QCOMPARE(arquivo("LF"), QStringList{QStringLiteral("Facil | 01 25")});
    }

    // A download of every game marks the window busy and switches the game under the page.
    void jogoTrocadoDuranteOperacaoNaoGravaListaDeOutroJogo() {
        struct Caso {
            const char* nome;
            bool avisaTroca; // the main window's game change reaches the page
        } casos[] = {{"avisada", true}, {"sem aviso", false}};
        for (const auto& caso : casos) {
            // Called again by hand so each case starts from an empty folder and a new page. The
            // framework's own init already ran once before this slot.
            init();
            cadastra(QStringLiteral("Mega"), QStringLiteral("01 60"));
            QFile mm(pasta.filePath(QStringLiteral("KEMBRA_Padroes_MM.txt")));
            QVERIFY(mm.open(QIODevice::WriteOnly));
            mm.write("Mais | 01 02\n");
            mm.close();
            p->emOperacao = true;
            p->codigo = "MM";
            // In the case without notice, the page learns of the switch only on the next
            // registration. It must then append to MM's file rather than write the Mega list into
            // it.
            if (caso.avisaTroca) a->abrir();
            p->emOperacao = false;
            cadastra(QStringLiteral("Novo"), QStringLiteral("03 04"));
            QVERIFY2(arquivo("MM") == (QStringList{QStringLiteral("Mais | 01 02"), QStringLiteral("Novo | 03 04")}),
                     caso.nome);
            QCOMPARE(arquivo("MS"), QStringList{QStringLiteral("Mega | 01 60")});
            QCOMPARE(nomes(), (QStringList{QStringLiteral("Mais"), QStringLiteral("Novo")}));
        }
    }

    void arquivoQueNaoPodeSerGravadoNemLido() {
        cadastra(QStringLiteral("A"), QStringLiteral("01"));
        // The folder does not exist, so the save cannot create its file.
        p->pasta = pasta.filePath(QStringLiteral("nao-existe"));
        dialogos::limpaMostradas();
        clica("botaoSalvarPadroes");
        QCOMPARE(dialogos::mostradas(),
                 QStringList{u8("Arquivo não pode ser salvo. Verifique as permissões.")});
        // A folder where the file should be cannot be read as one.
        QDir(pasta.path()).mkpath(QStringLiteral("nao-existe/KEMBRA_Padroes_MS.txt"));
        dialogos::limpaMostradas();
        clica("botaoAbrirPadroes");
        QCOMPARE(dialogos::mostradas(), QStringList{u8("Arquivo não pode ser aberto.")});
        QVERIFY(nomes().isEmpty());
        QDir(pasta.filePath(QStringLiteral("nao-existe"))).removeRecursively();
    }

    void filtrosDoConcursoSelecionado() {
        clica("botaoFiltrosDoConcurso");
        QCOMPARE(dialogos::mostradas(),
                 QStringList{u8("Carregue algum concurso antes de executar esta funcionalidade.")});
        // Besides the message, the page asks the window to show the contests tab.
        QCOMPARE(p->abasConcursos, 1);
        p->concurso = QStringLiteral("05 10 15 20 25 30");
        dialogos::limpaMostradas();
        clica("botaoFiltrosDoConcurso");
        QCOMPARE(dialogos::mostradas(), QStringList{u8("Cadastre algum padrão antes.")});
        cadastra(QStringLiteral("MEU"), QStringLiteral("05 06 07 10"));
        p->emOperacao = true;
        clica("botaoFiltrosDoConcurso");
        // During an operation no filters are built.
        QVERIFY(p->filtros.empty());
        p->emOperacao = false;
        clica("botaoFiltrosDoConcurso");
        QCOMPARE(p->filtros.size(), std::size_t{1});
        // The contest 05 10 15 20 25 30 shares 05 and 10 with the pattern 05 06 07 10, so both
        // minimum and maximum are 2.
        QCOMPARE(p->filtros[0].nome, std::string("MEU MIN 2 MAX 2"));
        QCOMPARE(p->filtros[0].codigo, std::string("02 | 02 | 01 |  05 06 07 10"));
        QCOMPARE(p->statusFiltros, u8("Os filtros foram cadastrados com base no concurso de nº 0100"));
    }
};

QTEST_MAIN(TesteAbaPadroes)
#include "test_abapadroes.moc"
