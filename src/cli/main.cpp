// kembra-cli: the closure engine without the window.
#include "core/aleatorio.h"
#include "core/bilhete.h"
#include "core/geracao.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace kembra;

namespace {

std::atomic<bool> g_parado{true};

extern "C" void aoInterromper(int) { g_parado.store(true); }

struct ErroUso {
    std::string mensagem;
};

const char* const kUso =
    "Uso: kembra-cli gerar --numeros \"NN NN ...\" [--fixos \"NN ...\"] --marcado K --garantia G\n"
    "                      --condicao C [--premios P] [--universo N] [--max N] [--segundos S]\n"
    "                      [--semente N]\n";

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

// Numbers separated by blanks or commas; "00" and "100" are both 100.
std::vector<int> numeros(const std::string& opcao, const std::string& texto, int universo) {
    std::vector<int> r;
    std::string grupo;
    const auto fecha = [&] {
        if (grupo.empty()) return;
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

int gerar(const std::vector<std::string>& args) {
    static const std::set<std::string> conhecidas = {"--numeros", "--fixos",    "--marcado",  "--garantia",
                                                     "--condicao", "--premios", "--universo", "--max",
                                                     "--segundos", "--semente"};
    std::map<std::string, std::string> op;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!conhecidas.contains(args[i])) throw ErroUso{"Opção desconhecida: \"" + args[i] + "\"."};
        if (i + 1 >= args.size()) throw ErroUso{"Falta o valor de " + args[i] + "."};
        op[args[i]] = args[i + 1];
        ++i;
    }
    for (const char* obrigatoria : {"--numeros", "--marcado", "--garantia", "--condicao"})
        if (!op.contains(obrigatoria)) throw ErroUso{std::string("Falta a opção ") + obrigatoria + "."};

    const int universo = op.contains("--universo") ? static_cast<int>(inteiro("--universo", op["--universo"], 2, 100)) : 100;
    const auto variaveis = numeros("--numeros", op["--numeros"], universo);
    const auto fixos = op.contains("--fixos") ? numeros("--fixos", op["--fixos"], universo) : std::vector<int>{};
    std::set<int> todos;
    for (int n : variaveis)
        if (!todos.insert(n).second) throw ErroUso{"O número " + doisdigitos(n) + " aparece mais de uma vez."};
    for (int n : fixos)
        if (!todos.insert(n).second) throw ErroUso{"O número " + doisdigitos(n) + " aparece mais de uma vez."};

    EntradaGeracao e;
    e.criterio.apostar = static_cast<int>(variaveis.size() + fixos.size());
    e.criterio.fixo = static_cast<int>(fixos.size());
    e.criterio.marcado = static_cast<int>(inteiro("--marcado", op["--marcado"], 1, 100));
    e.criterio.garantia = static_cast<int>(inteiro("--garantia", op["--garantia"], 0, 100));
    e.criterio.condicao = static_cast<int>(inteiro("--condicao", op["--condicao"], 1, 100));
    e.criterio.premios = op.contains("--premios") ? static_cast<int>(inteiro("--premios", op["--premios"], 1, 999)) : 1;
    if (const std::string p = problemaCriterio(e.criterio, universo); !p.empty()) throw ErroUso{p};
    for (int n : std::set<int>(variaveis.begin(), variaveis.end())) e.tabelavariaveis.push_back(doisdigitos(n));
    e.fixos = textoDosNumeros(fixos);
    if (op.contains("--max")) {
        e.limiteAtivo = true;
        e.limite = static_cast<int>(inteiro("--max", op["--max"], 1, 10000));
    }
    const auto segundos = op.contains("--segundos") ? inteiro("--segundos", op["--segundos"], 0, 100000000) : -1;
    std::optional<AleatorioPadrao> rng;
    if (op.contains("--semente"))
        rng.emplace(static_cast<std::uint64_t>(inteiro("--semente", op["--semente"], 0, INT64_MAX)));
    else rng.emplace();

    const auto& c = e.criterio;
    const bool completo = c.marcado == c.condicao && c.garantia == c.marcado;
    if (!completo && c.condicao > c.marcado) {
        std::cerr << "Matriz não existe.\n";
        return 1;
    }

    g_parado = false;
    std::signal(SIGINT, aoInterromper);
    std::signal(SIGTERM, aoInterromper);
    std::atomic<bool> fim{false};
    std::thread relogio;
    if (segundos >= 0)
        relogio = std::thread([&] {
            const auto ate = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);
            while (!fim && std::chrono::steady_clock::now() < ate)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            g_parado = true;
        });

    ProgressoGeracao prog;
    std::vector<std::string> fechamento;
    std::string rotulo;
    int status = 0;
    try {
        if (completo) {
            geracompleto(e, g_parado, prog);
            fechamento = prog.retira();
            rotulo = textoEnumeracaoFinal(fechamento.size(), false, 0);
        } else {
            BuscaAleatoria busca(e, {}, *rng, g_parado, prog);
            try {
                busca.executa();
            } catch (const ErroArquitetura32&) {
                std::cerr << kMensagem32BitsGerar << '\n';
                status = 1;
            }
            fechamento = busca.fechamento();
            rotulo = textoBusca(fechamento.size(), prog.combinacoes, false, 0);
        }
    } catch (...) {
        fim = true;
        if (relogio.joinable()) relogio.join();
        throw;
    }
    fim = true;
    if (relogio.joinable()) relogio.join();

    std::string saida;
    for (const auto& b : fechamento) {
        saida += apara(b);
        saida += '\n';
    }
    std::fwrite(saida.data(), 1, saida.size(), stdout);
    std::fflush(stdout);
    std::cerr << rotulo << '\n';
    return status;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.empty() || args[0] == "--ajuda" || args[0] == "-h" || args[0] == "--help") {
            std::cerr << kUso;
            return args.empty() ? 2 : 0;
        }
        if (args[0] == "gerar") return gerar({args.begin() + 1, args.end()});
        throw ErroUso{"Comando desconhecido: \"" + args[0] + "\"."};
    } catch (const ErroUso& e) {
        std::cerr << "Erro: " << e.mensagem << '\n' << kUso;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "Erro inesperado: " << e.what() << '\n';
        return 1;
    }
}
