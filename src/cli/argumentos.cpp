/*
 * Command-line plumbing shared by the kembra-cli commands: it turns the raw arguments into UTF-8,
 * pulls out the global --pasta-trabalho, parses each command's options with Opcoes and the free
 * readers, reads ticket and filter files, and writes tickets to standard output. Bad arguments
 * throw ErroUso and I/O failures throw ErroArquivo, leaving the exit status to the caller. Two
 * pieces of process-wide state live here: the chosen work folder, which tiraPastaTrabalho must set
 * before pastaTrabalho is used, and the stop flag that SIGINT and SIGTERM raise once instalaParar
 * has run.
 */
#include "argumentos.h"

#include "core/bilhete.h"
#include "core/geracao.h"
#include "core/verificacao.h"
#include "platform/configuracoes.h"
#include "platform/pastas.h"
#include "platform/texto.h"

#include <QDir>
#include <QFile>
#ifdef Q_OS_WIN
#define NOMINMAX
#include <windows.h>
#include <shellapi.h>
#endif

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>

namespace kembra::cli {

namespace {
// Starts raised, so code polling paradoGlobal() sees a stop until instalaParar lowers it; a
// command that loops on the flag must call instalaParar first.
std::atomic<bool> g_parado{true};
extern "C" void aoInterromper(int) { g_parado.store(true); }
} // namespace

// Both paths skip index 0, the program name. On Windows argc and argv are ignored and the wide
// command line is split again, each argument going through QString into UTF-8; elsewhere each is
// decoded with the local 8-bit encoding.
std::vector<std::string> argumentosDoPrograma(int argc, char** argv) {
    std::vector<std::string> args;
#ifdef Q_OS_WIN
    // The narrow argv is in the ANSI code page: names outside it would arrive as "?".
    (void)argc, (void)argv;
    int n = 0;
    LPWSTR* largos = CommandLineToArgvW(GetCommandLineW(), &n);
    for (int i = 1; largos && i < n; ++i) args.push_back(QString::fromWCharArray(largos[i]).toStdString());
    LocalFree(largos);
#else
    for (int i = 1; i < argc; ++i) args.push_back(QString::fromLocal8Bit(argv[i]).toStdString());
#endif
    return args;
}

void preparaConsole() {
#ifdef Q_OS_WIN
    SetConsoleOutputCP(CP_UTF8);
#endif
}

namespace {
QString& pastaTrabalhoEscolhida() {
    static QString pasta;
    return pasta;
}
} // namespace

// Must run before the command builds its Opcoes, which would refuse --pasta-trabalho as unknown
// unless listed. Every occurrence in either form is removed: {"--max", "5", "--pasta-trabalho=D"}
// becomes {"--max", "5"} and D becomes the work folder.
void tiraPastaTrabalho(std::vector<std::string>& args) {
    const std::string opcao = "--pasta-trabalho";
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::optional<std::string> valor;
        if (args[i] == opcao) {
            if (i + 1 >= args.size()) throw ErroUso{"Falta o valor de " + opcao + "."};
            valor = args[i + 1];
            args.erase(args.begin() + std::ptrdiff_t(i), args.begin() + std::ptrdiff_t(i) + 2);
        } else if (args[i].starts_with(opcao + "=")) {
            valor = args[i].substr(opcao.size() + 1);
            args.erase(args.begin() + std::ptrdiff_t(i));
        } else {
            continue;
        }
        // A second occurrence in either form is refused; the test looks at the stored folder, so
        // an empty value must never be stored.
        if (!pastaTrabalhoEscolhida().isEmpty()) throw ErroUso{"A opção " + opcao + " foi dada mais de uma vez."};
        if (valor->empty()) throw ErroUso{"Falta o valor de " + opcao + "."};
        pastaTrabalhoEscolhida() = QString::fromStdString(*valor);
        // The erase moved the next argument into slot i, so it is looked at again; at i == 0 the
        // unsigned index wraps round and the loop's ++i brings it back to 0.
        --i;
    }
}

QString pastaTrabalho() {
    return kembra::pastaTrabalho(pastaTrabalhoEscolhida());
}

std::atomic<bool>& paradoGlobal() { return g_parado; }

std::string recusaVerificacaoLonga(const PlanoVerificacao& p) {
    return textoVerificacaoLonga(p) + " " + kAmostraNaoComprova + " Use --completa para verificar todos os sorteios.";
}

void instalaParar() {
    g_parado = false;
    std::signal(SIGINT, aoInterromper);
    std::signal(SIGTERM, aoInterromper);
}

// One left-to-right pass that tries each argument as a flag, then as an option with a value, then
// as a positional (only with a vector and no "--" prefix), else refuses it. With comValor
// {"--marcado"} and flag {"--completar"}, {"a.txt", "--marcado=6", "--completar"} gives the
// positional a.txt, the value "6" and the flag.
Opcoes::Opcoes(const std::vector<std::string>& args, const std::set<std::string>& comValor,
               const std::set<std::string>& sinalizadores, std::vector<std::string>* posicionais) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // "--opcao=valor" as well as "--opcao valor", as most command-line tools accept.
        std::string nome = a;
        std::optional<std::string> junto;
        // Only arguments starting with "--" are split, at the first '=': "--numeros=01=02" has the
        // value "01=02", while a positional "a=b.txt" stays whole.
        if (const auto igual = a.find('='); a.starts_with("--") && igual != std::string::npos) {
            nome = a.substr(0, igual);
            junto = a.substr(igual + 1);
        }
        if (tem(nome)) throw ErroUso{"A opção " + nome + " foi dada mais de uma vez."};
        if (sinalizadores.contains(nome)) {
            if (junto) throw ErroUso{"A opção " + nome + " não leva valor."};
            flags_.insert(nome);
        } else if (comValor.contains(nome)) {
            if (!junto && i + 1 >= args.size()) throw ErroUso{"Falta o valor de " + nome + "."};
            // The separate value is the next argument whatever it looks like, so "--saida --max"
            // takes "--max" as the file; ++i keeps it from being read again.
            valores_[nome] = junto ? *junto : args[++i];
        } else if (posicionais && !a.starts_with("--")) {
            posicionais->push_back(a);
        } else {
            throw ErroUso{"Opção desconhecida: \"" + nome + "\"."};
        }
    }
}

// Looks only at options with values: asking for a flag's name throws even when the flag was given.
const std::string& Opcoes::valor(const std::string& nome) const {
    const auto it = valores_.find(nome);
    if (it == valores_.end()) throw ErroUso{"Falta a opção " + nome + "."};
    return it->second;
}

void Opcoes::exige(std::initializer_list<const char*> nomes) const {
    for (const char* n : nomes)
        if (!tem(n)) throw ErroUso{std::string("Falta a opção ") + n + "."};
}

std::int64_t Opcoes::inteiro(const std::string& nome, std::int64_t minimo, std::int64_t maximo) const {
    return cli::inteiro(nome, valor(nome), minimo, maximo);
}

// The default is returned without the range check: inteiro("--premios", 1, 999, 1) yields 1 when
// --premios is absent.
std::int64_t Opcoes::inteiro(const std::string& nome, std::int64_t minimo, std::int64_t maximo,
                             std::int64_t padrao) const {
    return tem(nome) ? inteiro(nome, minimo, maximo) : padrao;
}

std::int64_t inteiro(const std::string& opcao, const std::string& valor, std::int64_t minimo, std::int64_t maximo) {
    std::int64_t n = 0;
    auto [ptr, ec] = std::from_chars(valor.data(), valor.data() + valor.size(), n);
    if (ec != std::errc() || ptr != valor.data() + valor.size())
        throw ErroUso{"Valor inválido para " + opcao + ": \"" + valor + "\"."};
    if (n < minimo || n > maximo)
        throw ErroUso{"O valor de " + opcao + " deve ficar entre " + std::to_string(minimo) + " e " +
                      std::to_string(maximo) + "."};
    return n;
}

// Digits build up a group, and a blank, tab, comma, semicolon or dash closes it; other characters
// are refused. Order is kept and repeats are left to semRepeticao: "01, 02-60" gives {1, 2, 60},
// as fecha ignores the empty group between doubled separators.
std::vector<int> numeros(const std::string& opcao, const std::string& texto, int universo) {
    std::vector<int> r;
    std::string grupo;
    const auto fecha = [&] {
        if (grupo.empty()) return;
        // "00" is taken as 100 before parsing; other groups must parse to 1..100, so "0" and "000"
        // are refused. With universo 60, "61" passes here and fails the universe test.
        const int n = grupo == "00" ? 100 : static_cast<int>(inteiro(opcao, grupo, 1, 100));
        if (n > universo)
            throw ErroUso{"O número " + grupo + " de " + opcao + " está fora do universo de 1 a " +
                          std::to_string(universo) + "."};
        r.push_back(n);
        grupo.clear();
    };
    for (char c : texto) {
        if (c >= '0' && c <= '9') grupo += c;
        else if (c == ' ' || c == ',' || c == ';' || c == '-' || c == '\t') fecha();
        else throw ErroUso{"Caractere inválido em " + opcao + ": \"" + std::string(1, c) + "\"."};
    }
    fecha();
    return r;
}

std::string textoDosNumeros(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    std::string s;
    for (int n : v) s += " " + doisdigitos(n);
    return s;
}

// One set spans both lists, so a number repeated inside one list or found in both is refused;
// variables are scanned first.
void semRepeticao(const std::vector<int>& variaveis, const std::vector<int>& fixos) {
    std::set<int> todos;
    for (const auto* lista : {&variaveis, &fixos})
        for (int n : *lista)
            if (!todos.insert(n).second) throw ErroUso{"O número " + doisdigitos(n) + " aparece mais de uma vez."};
}

// An empty padrao makes --jogo required; otherwise a given --jogo overrides it. An unknown code is
// reported with every code modalidades() lists, and --universo is checked only once the game is
// known.
const TModalidade& leJogo(const Opcoes& op, std::string_view padrao) {
    if (padrao.empty()) op.exige({"--jogo"});
    const std::string codigo = op.tem("--jogo") ? op.valor("--jogo") : std::string(padrao);
    const TModalidade* jogo = porCodigo(codigo);
    if (!jogo) {
        std::string validos;
        for (const auto& m : modalidades()) validos += (validos.empty() ? "" : ", ") + std::string(m.codigomodalidade);
        throw ErroUso{"Jogo desconhecido: \"" + codigo + "\". Use um de: " + validos + "."};
    }
    if (op.tem("--universo") && !jogo->especial.universoEditavel)
        throw ErroUso{"--universo só vale para o jogo OU."};
    return *jogo;
}

// The required options are checked before anything is parsed, and the universe is settled before
// the numbers, since each is tested against it. With 10 numbers in --numeros and 2 in --fixos,
// apostar is 12 and fixo 2; --premios defaults to 1.
CriterioLido leCriterio(const Opcoes& op, std::string_view jogoPadrao) {
    op.exige({"--numeros", "--marcado", "--garantia", "--condicao"});
    CriterioLido r;
    r.jogo = &leJogo(op, jogoPadrao);
    r.universo = universoDe(*r.jogo, static_cast<int>(op.inteiro("--universo", 2, 100, 100)));
    const auto variaveis = numeros("--numeros", op.valor("--numeros"), r.universo);
    const auto fixos = op.tem("--fixos") ? numeros("--fixos", op.valor("--fixos"), r.universo) : std::vector<int>{};
    semRepeticao(variaveis, fixos);
    TCriterio& c = r.criterio;
    c.apostar = static_cast<int>(variaveis.size() + fixos.size());
    c.fixo = static_cast<int>(fixos.size());
    c.marcado = static_cast<int>(op.inteiro("--marcado", 1, 100));
    c.garantia = static_cast<int>(op.inteiro("--garantia", 0, 100));
    c.condicao = static_cast<int>(op.inteiro("--condicao", 1, 100));
    c.premios = static_cast<int>(op.inteiro("--premios", 1, 999, 1));
    if (const std::string p = problemaCriterio(c, r.universo); !p.empty()) throw ErroUso{p};
    const std::string tabela = textoDosNumeros(variaveis);
    // Cuts the sorted text " 01 05 10" into "01", "05", "10" by starting at index 1 and stepping
    // by 3, which relies on each number printing as two digits after one blank.
    for (std::size_t p = 1; p < tabela.size(); p += 3) r.tabelavariaveis.push_back(tabela.substr(p, 2));
    r.fixos = textoDosNumeros(fixos);
    return r;
}

namespace {

// One reader for files and the standard input, so that both split lines alike.
std::vector<std::string> linhasLidas(const std::string& arquivo, bool entradaPadrao) {
    // Standard input is read whole and decoded by the same routine as file bytes, so piped text
    // and files split into lines alike.
    QStringList linhas;
    QString motivo;
    bool lido = false;
    if (entradaPadrao) {
        std::string bytes{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
        if (std::cin.bad()) throw ErroArquivo{"Não foi possível ler a entrada padrão."};
        lido = linhasDosBytes(QByteArray::fromStdString(bytes), linhas, &motivo);
    } else {
        lido = leArquivoTexto(QString::fromStdString(arquivo), linhas, &motivo);
    }
    if (!lido) {
        const std::string nome =
            entradaPadrao ? std::string("A entrada padrão") : "O arquivo \"" + arquivo + "\"";
        if (motivo == QString::fromUtf8(kNaoETexto)) throw ErroArquivo{nome + " " + kNaoETexto + "."};
        throw ErroArquivo{"Não foi possível ler o arquivo \"" + arquivo + "\": " + motivo.toStdString() +
                          "."};
    }
    std::vector<std::string> r;
    r.reserve(static_cast<std::size_t>(linhas.size()));
    for (const QString& l : linhas) r.push_back(l.toStdString());
    return r;
}

} // namespace

std::vector<std::string> linhasDe(const std::string& arquivo) {
    return linhasLidas(arquivo, false);
}

LeituraBilhetes leBilhetesDe(const std::string& arquivo, int marcado, int universo) {
    return leBilhetes(linhasLidas(arquivo, arquivo.empty()), marcado, universo);
}

// Both the fwrite count and fputc are checked, so a failed write raises ErroArquivo; errors held
// in the buffer surface only in terminaSaida.
void imprimeBilhete(std::string_view bilhete) {
    const std::string_view b = apara(bilhete);
    if (std::fwrite(b.data(), 1, b.size(), stdout) != b.size() || std::fputc('\n', stdout) == EOF)
        throw ErroArquivo{"Não foi possível escrever na saída padrão."};
}

void terminaSaida() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw ErroArquivo{"Não foi possível escrever na saída padrão."};
}

void imprimeBilhetes(const std::vector<std::string>& bilhetes) {
    for (const auto& b : bilhetes)
        imprimeBilhete(b);
    terminaSaida();
}

// An ErroFiltro from an entry becomes an ErroUso, while an unreadable file still fails as
// ErroArquivo from linhasDe.
std::vector<EntradaFiltro> leFiltroKbf(const std::string& arquivo) {
    try {
        return compilafiltros(filtrosDoKbf(linhasDe(arquivo)));
    } catch (const ErroFiltro& e) {
        throw ErroUso{e.what()};
    }
}

std::string textoSemFiltros(const std::string& arquivo) {
    return "Nenhum filtro válido em " + arquivo + ".";
}

// Null when --filtro is absent, so callers test the pointer; the kept list starts empty before any
// ticket is judged.
std::unique_ptr<AvaliadorFiltro> filtroDaOpcao(const Opcoes& op, int universo, int marcado,
                                               std::atomic<bool>& parado) {
    if (!op.tem("--filtro")) return nullptr;
    ContextoFiltro contexto;
    contexto.universo = universo;
    contexto.marcado = marcado;
    auto filtro = std::make_unique<AvaliadorFiltro>(leFiltroKbf(op.valor("--filtro")), std::move(contexto));
    filtro->acumulaFechamento({});
    filtro->ligaParada(&parado);
    return filtro;
}

int relataFiltro(const AvaliadorFiltro& filtro, std::size_t descartes) {
    for (const auto& m : filtro.mensagens()) std::cerr << m << '\n';
    std::cerr << "Total eliminado pelo filtro: " << descartes << '\n';
    return filtro.mensagens().empty() ? 0 : 1;
}

// The header takes its numbers from the c passed in rather than lido.criterio; a write failure
// prints the reason and returns false instead of throwing.
bool gravaFechamento(const std::string& arquivo, const CriterioLido& lido, const TCriterio& c,
                     const std::vector<std::string>& bilhetes, const std::vector<std::string>& trevos) {
    std::string variaveis;
    for (const auto& v : lido.tabelavariaveis) variaveis += (variaveis.empty() ? "" : " ") + v;
    const CabecalhoFechamento cabecalho{codigoArquivo(*lido.jogo), std::to_string(c.apostar),
                                        std::to_string(c.marcado), std::to_string(c.fixo),
                                        std::to_string(c.garantia), std::to_string(c.condicao),
                                        variaveis, std::string(apara(lido.fixos))};
    QStringList linhas;
    for (const auto& l : linhasFechamento(cabecalho, trevos, bilhetes)) linhas << QString::fromStdString(l);
    QString motivo;
    if (gravaArquivoTexto(QString::fromStdString(arquivo), linhas, &motivo)) return true;
    std::cerr << "Erro ao gerar o arquivo " << arquivo << ": " << motivo.toStdString() << '\n';
    return false;
}

std::string pastaMatrizes(const Opcoes& op) {
    return op.tem("--pasta-matrizes") ? op.valor("--pasta-matrizes") : pastaMatrizesPadrao();
}

// Follows --pasta-trabalho only when tiraPastaTrabalho has run first.
std::string pastaMatrizesPadrao() {
    return QDir(pastaTrabalho()).filePath(nomePasta(PastaDados::Matrizes)).toStdString();
}

} // namespace kembra::cli
