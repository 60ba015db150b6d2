// The operator's history spreadsheet saved as CSV (";"-separated, one contest a line, balls not padded,
// money as "R$1.714.650,23"), read into contests.
#pragma once

#include "catalogo.h"
#include "concursos.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kembra {

class ErroImportacao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fields of one CSV line; quoted fields may hold the separator and doubled quotes.
std::vector<std::string> camposCsv(std::string_view linha, char separador = ';');

struct ImportacaoCsv {
    std::vector<TConcurso> concursos; // in file order
    std::vector<int> ignoradas;       // file lines (1-based) after the header that held no contest
};

// Reads the lines of an export (already decoded to UTF-8). The header is the first line whose first field is
// "Concurso"; the date, the balls "Bola1".."BolaN" and the tiers "Ganhadores H acertos" / "Rateio H
// acertos" of the game are found by name. Throws ErroImportacao when the header or a ball column is missing.
ImportacaoCsv importaHistoricoCsv(const std::vector<std::string>& linhas, const TModalidade& jogo);

} // namespace kembra
