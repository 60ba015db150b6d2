/*
 * Loads and saves matrix files: a header line starting with the ticket count, then lines of index
 * fields that a table of chosen numbers (tabelavariaveis) turns into tickets. A name of the form
 * "Matriz_n_k_t_m[_P].txt" carries the criterion. cargamatrizes lists the names listaMatriz
 * accepts as text entries, and criterioDaEntrada reads such an entry back. carregaMatriz and
 * fechamentoSerie map lines to tickets, apply the optional filter and publish through
 * ProgressoGeracao. gravamatriz goes the other way, using mapaindices to turn tickets back into
 * indices.
 */
#include "matriz.h"

#include "cobertura.h"
#include "validacao.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace kembra {

const char* const kMensagemCarregandoMatriz = "Carregando Matriz. Aguarde!";
const char* const kMensagemCarregamentoCancelado = "Carregamento cancelado.";
const char* const kMensagemMatrizCarregada =
    "Matriz carregada. Aperte o botão Classificar fechamento para retirar as duplicidades.";
const char* const kMensagemErroSerie = "Erro ao carregar a matriz.";
const char* const kMensagemGerandoSerie = "Gerando fechamento em série. Aguarde!";
const char* const kMensagemAnalisandoMatriz = "Analisando a nova matriz.";
const char* const kMensagemSalvandoMatriz = "Salvando nova matriz.";
const char* const kMensagemMatrizSalva = "Nova matriz salva.";
const char* const kMensagemMatrizNaoSalva =
    "A matriz contém erros e não pode ser salva. Verifique o procedimento de geração de uma nova matriz.";

namespace {

// Plain decimal digits only.
std::optional<int> decimal(std::string_view s) {
    // Signs and blanks are refused before parsing, and an overflowing value fails in from_chars.
    if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int v = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// The three-character fields at 0, 3, 6, ... of " " + trimmed line, each trimmed.
std::vector<std::string> campos(std::string_view linha) {
    // With the blank added in front, every field is three characters. For example, "01 05 12"
    // gives the fields "01", "05" and "12".
    const std::string s = " " + std::string(apara(linha));
    std::vector<std::string> r;
    for (std::size_t p = 0; p + 1 < s.size(); p += 3)
        r.emplace_back(apara(std::string_view(s).substr(p, 3)));
    return r;
}

std::optional<int> inteiroDoCampoTexto(std::string_view campo) {
    if (campo.empty()) return std::nullopt;
    const char* ini = campo.data();
    const char* fim = campo.data() + campo.size();
    // A leading "+" is accepted. A value of 0, such as "00", is read as 100.
    if (*ini == '+') ++ini;
    int v = 0;
    const auto [ptr, ec] = std::from_chars(ini, fim, v);
    if (ec != std::errc() || ptr != fim) return std::nullopt;
    return v == 0 ? 100 : v;
}

bool semCaixaIgual(std::string_view a, std::string_view b) {
    // Compares case-insensitively, character by character, through std::tolower.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Numbers of a matrix line through a table, or empty when an index has no entry.
std::optional<std::string> aplicaIndices(const std::vector<int>& indices,
                                         const std::vector<std::string>& tabela) {
    // Indices are 1-based into the table, and each number is added after a blank. For example,
    // indices {2, 1} with table {"07", "13"} give " 13 07".
    std::string r;
    for (const int i : indices) {
        if (i < 1 || i > static_cast<int>(tabela.size())) return std::nullopt;
        r += " " + tabela[static_cast<std::size_t>(i - 1)];
    }
    return r;
}

} // namespace

std::string nomeMatriz2(int totalTrevos, int porBilhete, int garantia, int condicao) {
    return "Matriz_" + std::to_string(totalTrevos) + "_" + std::to_string(porBilhete) + "_" +
           std::to_string(garantia) + "_" + std::to_string(condicao) + ".txt";
}

std::optional<ValoresMatriz> analisaNomeMatriz(std::string_view nome) {
    constexpr std::string_view prefixo = "Matriz_";
    // The prefix is compared without regard to case, then the rest is split at every "_".
    if (nome.size() < prefixo.size() || !semCaixaIgual(nome.substr(0, prefixo.size()), prefixo))
        return std::nullopt;
    std::string_view resto = nome.substr(prefixo.size());
    std::vector<std::string_view> partes;
    for (;;) {
        const auto p = resto.find('_');
        if (p == std::string_view::npos) {
            partes.push_back(resto);
            break;
        }
        partes.push_back(resto.substr(0, p));
        resto = resto.substr(p + 1);
    }
    // Four or five fields are accepted. Only the last field loses its extension, and a missing
    // fifth field (the prize count) defaults to 1. For example, "Matriz_12_6_4_6.txt" gives 12, 6,
    // 4, 6 and 1.
    if (partes.size() < 4 || partes.size() > 5) return std::nullopt;
    partes.back() = partes.back().substr(0, partes.back().find('.'));
    std::vector<int> v;
    for (std::size_t i = 0; i < partes.size(); ++i) {
        // Counts of numbers stay within a pool of 100, the prize count within what the criterion allows;
        // anything larger would overflow once the fixed numbers are added.
        const auto n = decimal(partes[i]);
        if (!n || (i < 4 ? *n > 100 : !kLimitesPremios.contem(*n))) return std::nullopt;
        v.push_back(*n);
    }
    return ValoresMatriz{v[0], v[1], v[2], v[3], v.size() == 5 ? v[4] : 1};
}

std::string mensagemNomenclatura(std::string_view nome) {
    return "Matriz de nome \"" + std::string(nome) + "\" está com erro de nomenclatura.";
}

std::string entradaMatriz(const ValoresMatriz& v, int fixo) {
    // The fixed count is added to the first four values only. For example, 12/6/4/6 with 1 prize
    // and fixo 2 give "14 / 8 / 6 se 8 prêmios 1".
    return std::to_string(v.n + fixo) + " / " + std::to_string(v.k + fixo) + " / " +
           std::to_string(v.t + fixo) + " se " + std::to_string(v.m + fixo) + " prêmios " +
           std::to_string(v.P);
}

ListaMatrizes cargamatrizes(const std::vector<std::string>& arquivos, const TModalidade& jogo, int universo,
                            int fixo) {
    ListaMatrizes r;
    for (const auto& nome : arquivos) {
        const std::string_view n = nome;
        // The folder list's mask "Matriz_*.txt".
        if (n.size() < 11 || !semCaixaIgual(n.substr(0, 7), "Matriz_") ||
            !semCaixaIgual(n.substr(n.size() - 4), ".txt"))
            continue;
        // One badly named file (a browser's "Matriz_12_6_4_6 (1).txt") is passed over, not the whole folder.
        const auto v = analisaNomeMatriz(n);
        if (!v) {
            // Each badly named file adds its own line to the error text.
            if (!r.erro.empty()) r.erro += '\n';
            r.erro += mensagemNomenclatura(n) + " O arquivo foi ignorado.";
            continue;
        }
        // Well-named matrices enter the list only when listaMatriz accepts them for this game,
        // universe and fixed count.
        if (listaMatriz(jogo, universo, fixo, v->n, v->k, v->m))
            r.entradas.push_back(entradaMatriz(*v, fixo));
    }
    r.total = std::to_string(r.entradas.size());
    return r;
}

std::optional<TCriterio> criterioDaEntrada(std::string_view entrada, const TCriterio& atual) {
    // The four separators are looked for in order, and whatever follows the last one is the prize
    // count.
    static constexpr std::array<std::string_view, 4> separadores = {" / ", " / ", " se ", " prêmios "};
    std::array<int, 5> v{};
    std::string_view resto = entrada;
    for (std::size_t i = 0; i < 5; ++i) {
        std::string_view parte = resto;
        if (i < separadores.size()) {
            const auto p = resto.find(separadores[i]);
            if (p == std::string_view::npos) return std::nullopt;
            parte = resto.substr(0, p);
            resto = resto.substr(p + separadores[i].size());
        }
        const auto n = decimal(apara(parte));
        if (!n) return std::nullopt;
        v[i] = *n;
    }
    // The other fields of the current criterion are kept; the values read are stored as they are,
    // fixed numbers included.
    TCriterio c = atual;
    c.apostar = v[0];
    c.marcado = v[1];
    c.garantia = v[2];
    c.condicao = v[3];
    c.premios = v[4];
    return c;
}

Simulacao ajustaSimulacao(int apostar, Simulacao s) {
    // The spin edits stop at 0, so every assignment is clamped there.
    if (apostar - s.aleatorios < s.fixosSorteados) s.fixosSorteados = std::max(0, apostar - s.aleatorios);
    if (apostar - s.fixosSorteados < s.aleatorios) s.aleatorios = std::max(0, apostar - s.fixosSorteados);
    if (apostar < s.fixosSorteados + s.aleatorios) s.aleatorios = std::max(0, apostar - s.fixosSorteados);
    return s;
}

bool criarMatrizVisivel(std::string_view textoEdit7) {
    return textoEdit7 == "60427";
}

MapaIndices mapaindices(const std::vector<std::string>& tabelavariaveis) {
    MapaIndices m;
    for (std::size_t j = 0; j < tabelavariaveis.size(); ++j) {
        // The number on table line j maps to doisdigitos(j + 1). Unreadable numbers or numbers
        // outside 1 … 100 are skipped, and a repeated number keeps its last line.
        const auto n = inteiroDoCampoTexto(apara(tabelavariaveis[j]));
        if (n && *n >= 1 && *n <= 100) m[static_cast<std::size_t>(*n)] = doisdigitos(static_cast<int>(j + 1));
    }
    return m;
}

std::optional<std::vector<int>> leIndices(std::string_view linha) {
    std::vector<int> r;
    // One unreadable field rejects the whole line; a blank line gives an empty list.
    for (const auto& c : campos(linha)) {
        const auto i = inteiroDoCampoTexto(c);
        if (!i) return std::nullopt;
        r.push_back(*i);
    }
    return r;
}

BilheteMatriz bilheteDaMatriz(std::string_view linha, const std::vector<std::string>& tabelavariaveis,
                              std::string_view fixos, int marcado) {
    BilheteMatriz r;
    const auto indices = leIndices(linha);
    if (!indices) {
        r.estado = BilheteMatriz::Estado::Erro;
        return r;
    }
    // An index without a table entry means the matrix was made for another criterion.
    const auto numeros = aplicaIndices(*indices, tabelavariaveis);
    if (!numeros) {
        r.estado = BilheteMatriz::Estado::Incompativel;
        return r;
    }
    // Fixed numbers are appended after the matrix numbers before the ticket is sorted.
    r.bilhete = ordenabilhete(" " + std::string(apara(*numeros)) + " " + std::string(apara(fixos)));
    // The check expects three characters per number, leading blank included. For example, marcado
    // 6 needs 18 characters; any other length marks the line as incompatible.
    if ((" " + std::string(apara(r.bilhete))).size() != static_cast<std::size_t>(3 * marcado))
        r.estado = BilheteMatriz::Estado::Incompativel;
    return r;
}

std::string mensagemIncompativel(std::string_view arquivo) {
    return "Matriz \"" + std::string(arquivo) + "\" não é um arquivo compatível com o KEMBRA. Verifique.";
}

std::string mensagemErroLeitura(std::string_view arquivo) {
    return "Erro ao abrir o arquivo de matriz. Verifique se o arquivo é uma matriz compatível ou verifique "
           "as "
           "permissões do arquivo " +
           std::string(arquivo);
}

std::optional<std::int64_t> contagemDoCabecalho(std::string_view linha) {
    const std::string_view l = apara(linha);
    // The count is read from the text before the first blank. For example, "120 Gerado pelo
    // KEMBRA" gives 120.
    return decimal(l.substr(0, l.find(' ')));
}

ResultadoCargaMatriz carregaMatriz(const std::vector<std::string>& linhas, const EntradaGeracao& entrada,
                                   std::string_view arquivo, const std::atomic<bool>& parado,
                                   ProgressoGeracao& progresso) {
    ResultadoCargaMatriz r;
    progresso.progresso = 0;
    if (!linhas.empty()) progresso.maximo = contagemDoCabecalho(linhas.front()).value_or(0);
    // Counting starts from the lines already published, so loaded tickets add to the current
    // closure.
    std::size_t total = progresso.linhas;
    std::int64_t contagem = 0;
    for (std::size_t i = 1; i < linhas.size(); ++i) {
        if (parado.load(std::memory_order_relaxed)) break;
        // An editor's trailing blank line is no ticket.
        if (apara(linhas[i]).empty()) continue;
        BilheteMatriz b =
            bilheteDaMatriz(linhas[i], entrada.tabelavariaveis, entrada.fixos, entrada.criterio.marcado);
        // The first bad line ends the load, and limpaFechamento asks the caller to clear what was
        // published.
        if (b.estado == BilheteMatriz::Estado::Erro) {
            r.fim = ResultadoCargaMatriz::Fim::Erro;
            r.status = mensagemErroLeitura(arquivo);
            r.limpaFechamento = true;
            return r;
        }
        if (b.estado == BilheteMatriz::Estado::Incompativel) {
            r.fim = ResultadoCargaMatriz::Fim::Incompativel;
            r.mensagem = mensagemIncompativel(arquivo);
            r.status = kMensagemCarregamentoCancelado;
            r.limpaFechamento = true;
            return r;
        }
        if (entrada.filtro && !entrada.filtro->mantem(b.bilhete)) {
            ++progresso.descartes;
        } else {
            progresso.publica(std::move(b.bilhete));
            progresso.linhas = ++total;
        }
        // Progress moves once per non-blank line, whether the ticket was kept or discarded.
        progresso.progresso = ++contagem;
    }
    if (parado.load(std::memory_order_relaxed)) {
        r.fim = ResultadoCargaMatriz::Fim::Cancelada;
        r.status = kMensagemCarregamentoCancelado;
    } else {
        r.status = kMensagemMatrizCarregada;
    }
    return r;
}

std::optional<std::vector<std::string>> conteudoMatriz(const std::vector<std::string>& fechamento,
                                                       const MapaIndices& mapa, int k) {
    std::vector<std::string> r;
    r.reserve(fechamento.size() + 1);
    // The header starts with the ticket count, which is the form contagemDoCabecalho reads back.
    r.push_back(std::to_string(fechamento.size()) + " Gerado pelo KEMBRA");
    for (const auto& linha : fechamento) {
        std::string indices;
        int quantos = 0;
        for (const auto& c : campos(linha)) {
            const auto n = inteiroDoCampoTexto(c);
            // Fixed numbers (and anything typed in by hand) have no index.
            if (!n || *n < 1 || *n > 100 || mapa[static_cast<std::size_t>(*n)].empty()) continue;
            indices += " " + mapa[static_cast<std::size_t>(*n)];
            ++quantos;
        }
        // Every ticket must give exactly k indices; one that does not rejects the whole matrix.
        // For example, an 8-number ticket with 2 fixed numbers and k = 6 passes.
        if (quantos != k) return std::nullopt;
        r.emplace_back(apara(indices));
    }
    return r;
}

ResultadoGravacao gravamatriz(const std::vector<std::string>& fechamento, const TCriterio& criterio,
                              const std::vector<std::string>& tabelavariaveis, std::string_view arquivo,
                              const std::function<bool(const std::vector<std::string>&)>& grava) {
    ResultadoGravacao r;
    const auto conteudo =
        conteudoMatriz(fechamento, mapaindices(tabelavariaveis), criterio.marcado - criterio.fixo);
    if (!conteudo) {
        r.status = kMensagemMatrizNaoSalva;
        return r;
    }
    // Only MatrizGuardadaMenor thrown by `grava` is caught here; any other exception leaves this
    // function.
    try {
        if (!grava(*conteudo)) {
            r.status =
                "Erro ao gravar o arquivo de matriz. Verifique as permissões do arquivo " + std::string(arquivo);
            return r;
        }
    } catch (const MatrizGuardadaMenor& m) {
        r.guardadaMenor = true;
        r.status = "Matriz não salva: a matriz guardada tem " + std::to_string(m.bilhetes) + " bilhete(s).";
        return r;
    }
    r.salva = true;
    r.status = kMensagemMatrizSalva;
    return r;
}

bool salvaMatrizVerificada(bool interrompido, bool garantido, bool filtroAtivo, bool salvarMatriz,
                           bool completar, std::size_t linhas, std::string_view contagemGuardada) {
    if (interrompido || !garantido || filtroAtivo || !salvarMatriz || !completar) return false;
    // Saving happens only after a complete, guaranteed, unfiltered run with saving and completion
    // both on.
    const auto guardada = inteiroDoCampo(contagemGuardada);
    // An unreadable count keeps the stored file; "0" means none is stored, so the first one is saved.
    if (!guardada || *guardada < 0) return false;
    // For example, a stored count of 40 lets 38 lines be saved but not 40.
    return *guardada == 0 || linhas < static_cast<std::size_t>(*guardada);
}

std::vector<std::string> leConjuntosSerie(const std::vector<std::string>& linhas, int apostar) {
    std::vector<std::string> r;
    // Lines for which corrigelinha returns nothing are dropped.
    for (const auto& l : linhas)
        if (auto b = corrigelinha(l, apostar)) r.push_back(std::move(*b));
    return r;
}

ResultadoSerie fechamentoSerie(const std::vector<std::string>& conjuntos,
                               const std::vector<std::string>& matriz, int marcado, TesteFiltro* filtro,
                               const std::atomic<bool>& parado, ProgressoGeracao& progresso) {
    ResultadoSerie r;
    // Progress is counted in sets, not in matrix lines.
    progresso.maximo = static_cast<std::int64_t>(conjuntos.size());
    progresso.progresso = 0;
    std::size_t total = progresso.linhas;
    std::int64_t feitos = 0;
    for (const auto& conjunto : conjuntos) {
        if (parado.load(std::memory_order_relaxed)) break;
        // Each set's fields become the table that the matrix indices point into.
        const std::vector<std::string> tabela = campos(conjunto);
        for (std::size_t i = 1; i < matriz.size(); ++i) {
            if (parado.load(std::memory_order_relaxed)) break;
            if (apara(matriz[i]).empty()) continue;
            const auto indices = leIndices(matriz[i]);
            // An unreadable matrix line stops the whole series with an error.
            if (!indices) {
                r.erro = true;
                r.status = kMensagemErroSerie;
                return r;
            }
            // Lines that do not give a whole ticket for this set are passed over.
            const auto numeros = aplicaIndices(*indices, tabela);
            if (!numeros) continue;
            std::string bilhete = ordenabilhete(*numeros);
            // Tickets whose number count differs from the marked count are passed over.
            if (numerosDe(bilhete) != marcado) continue;
            if (filtro && !filtro->mantem(bilhete)) {
                ++progresso.descartes;
            } else {
                progresso.publica(std::move(bilhete));
                progresso.linhas = ++total;
            }
        }
        progresso.progresso = ++feitos;
    }
    // Cancellation is checked in both loops, so a stop takes effect between matrix lines.
    r.cancelado = parado.load(std::memory_order_relaxed);
    r.status = r.cancelado ? kMensagemCarregamentoCancelado : kMensagemMatrizCarregada;
    return r;
}

} // namespace kembra
