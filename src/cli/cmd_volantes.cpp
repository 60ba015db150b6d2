/*
 * Renders a closure file onto the betting slips of one game from the command line. comandoVolantes
 * reads the options and picks a slip model with modeloDe. It fills an OpcoesImpressao with
 * margins, mode, months, trevos and the online list, then reads the tickets and checks them.
 * Numbered games use their canonical ticket text; Loteca, Lotogol and Super Sete lines are checked
 * against that game's JogoCli. Once confereImpressao accepts the tickets, the command either lists
 * the filled cells on standard output or creates a QGuiApplication and writes PDF or PNG through
 * the render module. Bad arguments throw ErroUso, while problems with the data print to standard
 * error and return 1.
 */
#include "argumentos.h"
#include "comandos.h"
#include "laterais.h"
#include "trevosopcao.h"

#include "core/catalogo.h"
#include "core/loteca.h"
#include "core/trevos.h"
#include "core/volante.h"
#include "render/desenhovolante.h"

#include <QGuiApplication>

#include <iostream>
#include <memory>

namespace kembra::cli {

namespace {

// The model of --modelo (button caption or report name), else the one the print tab preselects.
const TVolante& modeloDe(const Opcoes& op) {
    // Collects every slip model of the game in catalogue order; an empty list means the game has
    // no printing at all.
    const std::string& jogo = op.valor("--jogo");
    std::vector<const TVolante*> doJogo;
    for (const auto& v : volantes())
        if (v.jogo == jogo) doJogo.push_back(&v);
    if (doJogo.empty()) throw ErroUso{"Impressão não disponível para esta modalidade."};
    // --modelo matches either the button caption or the report name; the error lists each model by
    // caption, or by report name when the caption is empty.
    if (op.tem("--modelo")) {
        const std::string& nome = op.valor("--modelo");
        for (const TVolante* v : doJogo)
            if (v->botao == nome || v->relatorio == nome) return *v;
        std::string lista;
        for (const TVolante* v : doJogo)
            lista += " \"" + (v->botao.empty() ? v->relatorio : v->botao) + "\"";
        throw ErroUso{"Modelo \"" + nome + "\" desconhecido; os modelos deste jogo são:" + lista + "."};
    }
    // Without --modelo, the catalogue's preselected button is used, or 0 when the game is unknown
    // or the preselection is negative; if volanteDoJogo has no model for that button, the first
    // model of the game is used.
    const TModalidade* m = porCodigo(jogo);
    const int botao = m && m->impressao.preselecionado >= 0 ? m->impressao.preselecionado : 0;
    if (const TVolante* v = volanteDoJogo(jogo, botao)) return *v;
    return *doJogo.front();
}

// Returns padrao when the option is absent; otherwise the text must read as millimetres within
// -200..200 inclusive, so 60,5 passes and 250 throws ErroUso.
double milimetros(const Opcoes& op, const std::string& nome, double padrao) {
    if (!op.tem(nome)) return padrao;
    const std::optional<double> v = leMilimetros(op.valor(nome));
    if (!v || *v < -200 || *v > 200)
        throw ErroUso{nome + " precisa de um número de milímetros entre -200 e 200 (ex. 60,5)."};
    return *v;
}

// Absent --modo means paper; any word other than the four listed throws.
ModoImpressao modoDe(const Opcoes& op) {
    if (!op.tem("--modo")) return ModoImpressao::Papel;
    const std::string& m = op.valor("--modo");
    if (m == "papel") return ModoImpressao::Papel;
    if (m == "a6") return ModoImpressao::A6NoA4;
    if (m == "oficial") return ModoImpressao::Oficial;
    if (m == "a6folha") return ModoImpressao::A6Folha;
    throw ErroUso{"--modo aceita papel, a6, oficial ou a6folha."};
}

// Lines kept as they are written (side-game tickets, the online list), without comments and blank lines.
std::vector<std::string> linhasUteis(const std::string& arquivo) {
    // Only the trimmed copy is tested, so a kept line keeps its original spacing; lines that start
    // with // after trimming are dropped along with blank ones.
    std::vector<std::string> r;
    for (auto& l : linhasDe(arquivo))
        if (!apara(l).empty() && !apara(l).starts_with("//")) r.push_back(std::move(l));
    return r;
}

// One block per filled slip, numbered from 1, with the model's report name and the sheet's
// caption; cells marked pre-printed are left out.
void imprimeCelulas(const std::vector<TFolhaVolante>& folhas, const TVolante& modelo) {
    for (std::size_t s = 0; s < folhas.size(); ++s) {
        std::cout << "volante " << s + 1 << ": " << modelo.relatorio << '\n';
        std::cout << "legenda: " << folhas[s].legenda << '\n';
        for (const auto& c : folhas[s].celulas)
            if (!c.preImpressa) std::cout << c.campo << ' ' << c.valor << '\n';
    }
}

} // namespace

// Renders a closure file on the slips of its game, as the print tab does, to PDF, PNG or a list of cells.
int comandoVolantes(const std::vector<std::string>& args) {
    std::vector<std::string> arquivos;
    const Opcoes op(args,
                    {"--jogo", "--modelo", "--modo", "--margem-topo", "--margem-esquerda", "--teimosinha",
                     "--cotas", "--identificacao", "--meses", "--trevos", "--online", "--valor", "--pdf",
                     "--png", "--dpi", "--semente"},
                    {"--espelho", "--economica", "--sequencial", "--aleatorio", "--celulas"}, &arquivos);
    op.exige({"--jogo"});
    // Exactly one positional argument, the closure file, is accepted.
    if (arquivos.size() != 1) throw ErroUso{"Informe um arquivo de fechamento."};
    // The three presence flags are summed as integers: --pdf together with --png gives 2 and is
    // refused, as is giving none.
    const int saidas = op.tem("--pdf") + op.tem("--png") + op.tem("--celulas");
    if (saidas != 1) throw ErroUso{"Escolha uma saída: --pdf, --png ou --celulas."};
    if (op.tem("--sequencial") && op.tem("--aleatorio")) throw ErroUso{"Use --sequencial ou --aleatorio."};

    const TVolante& modelo = modeloDe(op);
    OpcoesImpressao opcoes;
    opcoes.modo = modoDe(op);
    // The top margin defaults to 64 mm and the left margin to 0.
    opcoes.margemTopo = milimetros(op, "--margem-topo", 64);
    opcoes.margemEsquerda = milimetros(op, "--margem-esquerda", 0);
    if (op.tem("--identificacao")) opcoes.identificacao = op.valor("--identificacao");
    if (op.tem("--teimosinha")) opcoes.teimosinha = op.valor("--teimosinha");
    opcoes.espelho = op.tem("--espelho");
    opcoes.economica = op.tem("--economica");
    opcoes.bolao = op.tem("--cotas");
    // --cotas turns the slip into a pool; the count must be 1..999 and is stored as text.
    if (opcoes.bolao) opcoes.cotas = std::to_string(op.inteiro("--cotas", 1, 999));
    if (op.tem("--valor")) opcoes.valorAposta = op.valor("--valor");
    if (op.tem("--meses"))
        for (int m : numeros("--meses", op.valor("--meses"), 12))
            opcoes.meses.push_back(m);
    // Sequential months are the default, so --sequencial only guards against being combined with
    // --aleatorio.
    opcoes.mesesSequencial = !op.tem("--aleatorio");
    // The generator is owned here so the raw pointer stored in opcoes stays valid through
    // checking, filling and rendering; without --semente, opcoes.aleatorio keeps its default.
    std::unique_ptr<AleatorioPadrao> aleatorio;
    if (op.tem("--semente")) {
        aleatorio = std::make_unique<AleatorioPadrao>(
            static_cast<std::uint64_t>(op.inteiro("--semente", 0, std::numeric_limits<std::int64_t>::max())));
        opcoes.aleatorio = aleatorio.get();
    }
    if (op.tem("--trevos")) {
        // The trevo list is checked against the game's largest trevo; a model whose game code is
        // not in the catalogue passes an empty name to maiorTrevo.
        const TModalidade* jogo = porCodigo(modelo.jogo);
        opcoes.segundaLista = trevosDe(op.valor("--trevos"), maiorTrevo(jogo ? jogo->nome : std::string_view{}));
    }
    if (op.tem("--online")) opcoes.online = linhasUteis(op.valor("--online"));

    // Numbered games read tickets in their canonical text; side games keep their own line forms.
    const bool numerico = modelo.regra != RegraVolante::SuperSete && modelo.regra != RegraVolante::Lotogol &&
                          modelo.regra != RegraVolante::Loteca;
    std::vector<std::string> fechamento;
    if (numerico) {
        const TModalidade* jogo = porCodigo(modelo.jogo);
        // The game's universe is passed, or 0 when the game is unknown; every out-of-universe
        // reason is printed before exiting with 1.
        LeituraBilhetes lidos = leBilhetesDe(arquivos.front(), 0, jogo ? jogo->universo : 0);
        // A slip never prints a number its game does not have.
        if (!lidos.foraDoUniverso.empty()) {
            for (const std::string& motivo : lidos.foraDoUniverso)
                std::cerr << "Erro: " << motivo << ".\n";
            return 1;
        }
        fechamento = std::move(lidos.bilhetes);
    } else {
        // Side-game lines as their own conference reads them: the width and the marks of each.
        const JogoCli& lateral = modelo.regra == RegraVolante::Loteca    ? loteca()
                                 : modelo.regra == RegraVolante::Lotogol ? lotogol()
                                                                         : superSete();
        fechamento = linhasUteis(arquivos.front());
        // Each trimmed line must have exactly the game's width and read as a ticket; a wrong width
        // yields nullopt without calling the reader, and Loteca lines must also pass apostaLoteca.
        // The first bad line ends the command with status 1 and the game's format message.
        for (const std::string& l : fechamento)
            if (const auto m = apara(l).size() == lateral.largura ? lateral.bilhete(apara(l)) : std::nullopt;
                !m || (modelo.regra == RegraVolante::Loteca && !apostaLoteca(*m))) {
                std::cerr << "Erro: a linha \"" << apara(l) << "\" não é um bilhete deste jogo.\n"
                          << lateral.mensagemFormato << '\n';
                return 1;
            }
    }

    // A refusal stops with status 1, while a warning is printed and printing goes on.
    const ConferenciaImpressao conferencia = confereImpressao(modelo, fechamento, opcoes);
    if (!conferencia.recusa.empty()) {
        std::cerr << conferencia.recusa << '\n';
        return 1;
    }
    if (!conferencia.aviso.empty()) std::cerr << conferencia.aviso << '\n';
    // completaMeses receives opcoes before anything is filled or rendered; any text it returns is
    // only a warning.
    if (const std::string aviso = completaMeses(modelo, opcoes); !aviso.empty()) std::cerr << aviso << '\n';

    // The cell list needs no GUI, so it returns before any Qt application exists.
    if (op.tem("--celulas")) {
        imprimeCelulas(preencheVolantes(modelo, fechamento, opcoes), modelo);
        return 0;
    }

    // Fonts and painting need a GUI application; offscreen when no display is set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // argc and argv are locals of this function so they outlive the QGuiApplication, which keeps
    // references to them; the name is a writable array because argv holds char*.
    int argc = 1;
    char nome[] = "kembra-cli";
    char* argv[] = {nome, nullptr};
    QGuiApplication app(argc, argv);

    // The sheets are prepared once; the PDF and PNG paths both use them for the page and slip
    // counts.
    const render::ImpressaoVolantes impressao = render::preparaImpressao(modelo, fechamento, opcoes);
    QString erro;
    if (op.tem("--pdf")) {
        if (!render::gravaPdf(impressao, QString::fromStdString(op.valor("--pdf")), &erro)) {
            std::cerr << erro.toStdString() << '\n';
            return 1;
        }
        std::cerr << impressao.folhas.size() << " volantes em " << impressao.paginas << " páginas.\n";
        return 0;
    }
    // --dpi defaults to 150 and must lie within 30..1200.
    const int dpi = static_cast<int>(op.inteiro("--dpi", 30, 1200, 150));
    const QStringList arquivosPng =
        render::gravaPng(impressao, QString::fromStdString(op.valor("--png")), dpi, &erro);
    // PNG failure is detected through erro rather than the returned list; on success, file names
    // go to stdout and the summary to stderr, so stdout stays a plain list.
    if (!erro.isEmpty()) {
        std::cerr << erro.toStdString() << '\n';
        return 1;
    }
    for (const QString& a : arquivosPng)
        std::cout << a.toStdString() << '\n';
    std::cerr << impressao.folhas.size() << " volantes em " << impressao.paginas << " páginas.\n";
    return 0;
}

} // namespace kembra::cli
