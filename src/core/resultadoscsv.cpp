#include "resultadoscsv.h"

#include "bilhete.h"

#include <charconv>
#include <optional>

namespace kembra {

namespace {

using Sv = std::string_view;

// Column names compared without case, accents or extra blanks.
std::string chave(Sv nome) {
    if (nome.starts_with("\xEF\xBB\xBF")) nome.remove_prefix(3);
    std::string r;
    for (const char c : removeacentos(textoLimpo(nome))) {
        const bool branco = c == ' ' || c == '\t';
        if (branco && (r.empty() || r.back() == ' ')) continue;
        r += branco ? ' ' : (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    while (!r.empty() && r.back() == ' ')
        r.pop_back();
    return r;
}

int coluna(const std::vector<std::string>& cabecalho, Sv nome) {
    for (std::size_t i = 0; i < cabecalho.size(); ++i)
        if (cabecalho[i] == nome) return static_cast<int>(i);
    return -1;
}

int colunaComeco(const std::vector<std::string>& cabecalho, Sv inicio) {
    for (std::size_t i = 0; i < cabecalho.size(); ++i)
        if (cabecalho[i].starts_with(inicio)) return static_cast<int>(i);
    return -1;
}

Sv campo(const std::vector<std::string>& campos, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < campos.size() ? Sv(campos[static_cast<std::size_t>(i)])
                                                                 : Sv{};
}

} // namespace

std::vector<std::string> camposCsv(std::string_view linha, char separador) {
    std::vector<std::string> r(1);
    bool aspas = false;
    for (std::size_t i = 0; i < linha.size(); ++i) {
        const char c = linha[i];
        if (aspas) {
            if (c == '"' && i + 1 < linha.size() && linha[i + 1] == '"') {
                r.back() += '"';
                ++i;
            } else if (c == '"') {
                aspas = false;
            } else {
                r.back() += c;
            }
        } else if (c == '"') {
            aspas = true;
        } else if (c == separador) {
            r.emplace_back();
        } else if (c != '\r' && c != '\n') {
            r.back() += c;
        }
    }
    return r;
}

ImportacaoCsv importaHistoricoCsv(const std::vector<std::string>& linhas, const TModalidade& jogo) {
    const int n = sorteadosDe(jogo);
    if (n <= 0) throw ErroImportacao("Sem resultados para esta modalidade.");
    std::size_t inicio = 0;
    std::vector<std::string> cabecalho;
    for (; inicio < linhas.size(); ++inicio) {
        const auto campos = camposCsv(linhas[inicio]);
        if (chave(campos.front()) != "concurso") continue;
        for (const auto& c : campos)
            cabecalho.push_back(chave(c));
        break;
    }
    if (cabecalho.empty())
        throw ErroImportacao(
            "O arquivo não tem o cabeçalho da planilha de resultados (coluna \"Concurso\").");
    const int colData = colunaComeco(cabecalho, "data");
    std::vector<int> bolas;
    for (int b = 1; b <= n; ++b) {
        int c = coluna(cabecalho, "bola" + std::to_string(b));
        if (c < 0) c = coluna(cabecalho, "bola " + std::to_string(b));
        if (c < 0)
            throw ErroImportacao("A planilha não tem a coluna \"Bola" + std::to_string(b) +
                                 "\" desta modalidade.");
        bolas.push_back(c);
    }
    std::vector<std::pair<int, int>> faixas; // winners and value column of each tier
    for (const int acertos : jogo.rateios) {
        const std::string h = std::to_string(acertos) + " acertos";
        faixas.emplace_back(coluna(cabecalho, "ganhadores " + h), coluna(cabecalho, "rateio " + h));
    }

    ImportacaoCsv r;
    for (std::size_t i = inicio + 1; i < linhas.size(); ++i) {
        if (apara(linhas[i]).empty()) continue;
        const auto campos = camposCsv(linhas[i]);
        const auto numero = leInteiro(campo(campos, 0));
        const auto data = leData(campo(campos, colData));
        std::string dezenas;
        bool valida = numero && *numero > 0 && data;
        for (const int b : bolas) {
            const auto v = leInteiro(campo(campos, b));
            if (!v || *v < 0 || *v > 100) valida = false;
            if (valida) dezenas += " " + doisdigitos(static_cast<int>(*v));
        }
        if (!valida) {
            r.ignoradas.push_back(static_cast<int>(i) + 1);
            continue;
        }
        TConcurso c;
        c.numero = std::to_string(*numero);
        c.dataApuracao = textoData(*data);
        c.listaDezenas = normalizaDezenas(dezenas);
        for (std::size_t f = 0; f < faixas.size() && f < kFaixasConcurso; ++f) {
            const auto ganhadores = leInteiro(campo(campos, faixas[f].first));
            const auto valor = leValor(campo(campos, faixas[f].second));
            c.listaRateioPremio[f].ganhadores = ganhadores ? std::to_string(*ganhadores) : std::string();
            c.listaRateioPremio[f].valor = valor ? textoValor(*valor) : std::string();
        }
        r.concursos.push_back(std::move(c));
    }
    return r;
}

} // namespace kembra
