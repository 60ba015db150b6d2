#!/usr/bin/env bash
# The data installed with the program: the shipped history seeds the work folder's results files without
# replacing the player's lines, the history update asks only for newer contests, the JSON import, and the
# matrix library seen beside the player's matrix folder.
set -u
CLI="$1"
REPO="$(cd "$(dirname "$0")/../.." && pwd)"
DADOS="$(cd "$(dirname "$0")/../data" && pwd)"
tmp=$(mktemp -d)
srv=
trap '[ -n "$srv" ] && kill $srv 2>/dev/null; rm -rf "$tmp"' EXIT
# shellcheck source=comum.sh
. "$(dirname "$0")/comum.sh"

# A small installed folder: three Mega-Sena contests and one Quina contest, one library matrix.
inst="$tmp/instalado"
mkdir -p "$inst/resultados" "$inst/matrizes" "$tmp/w/Kembra_Results"
printf '04 05 30 33 41 52\r\n09 37 39 41 43 49\r\n10 11 29 30 36 47\r\n' >"$inst/resultados/ms.txt"
printf '25 45 60 76 79\r\n' >"$inst/resultados/qi.txt"
export KEMBRA_DADOS="$inst"
cd "$tmp/w" || exit 1

# The player's own first line (edited) stays; the shipped lines after it are added.
printf '01 02 03 04 05 06\r\n' >Kembra_Results/ms.txt
"$CLI" resultados carregar --jogo MS --de 1 --a 3 >"$tmp/o" 2>"$tmp/e" || falha "carregar: status"
grep -q '^Histórico instalado: 3 concursos em 2 arquivo(s) de resultados\.$' "$tmp/e" ||
  falha "semeadura: aviso ($(cat "$tmp/e"))"
[ "$(cat "$tmp/o")" = $' 01 02 03 04 05 06\n 09 37 39 41 43 49\n 10 11 29 30 36 47' ] ||
  falha "semeadura: linhas ($(cat "$tmp/o"))"
"$CLI" resultados carregar --jogo QI >"$tmp/o" 2>"$tmp/e"
grep -q '^Histórico instalado' "$tmp/e" && falha "semeadura repetida"
grep -q '^Resultados Baixados: 1;' "$tmp/e" || falha "QI: contagem ($(cat "$tmp/e"))"

# The update asks only for the contests after the third.
api="$tmp/site/portaldeloterias/api/megasena"
mkdir -p "$api"
sed 's/"numero": 2914/"numero": 4/' "$DADOS/caixa-api/megasena_2914.json" >"$api/4"
cp "$api/4" "$api/index.html"
sobeServidor "$tmp/site"
export KEMBRA_API_URL="$site"
"$CLI" resultados historico --jogo MS --pausa 0 --tentativas 1 >"$tmp/o" 2>"$tmp/e" || falha "historico: status ($(cat "$tmp/e"))"
grep -q '^Histórico atualizado: 1 concursos adicionados, 4 no arquivo de resultados\.$' "$tmp/e" ||
  falha "historico: mensagem ($(cat "$tmp/e"))"
grep -q 'Baixando o concurso' "$tmp/e" && falha "historico: pediu concursos já guardados"
[ "$(sed -n 4p Kembra_Results/ms.txt | tr -d '\r')" = "18 25 35 40 46 47" ] || falha "historico: linha 4"
[ "$(head -1 Kembra_Results/ms.txt | tr -d '\r')" = "01 02 03 04 05 06" ] || falha "historico: linha do jogador"

# The JSON import, beside the CSV one.
cat >"$tmp/tm.json" <<'JSON'
[{"concurso": 1, "data": "01/03/2008", "resultado": ["24","31","51","57","63","71","80"], "time_do_coracao": "PALMAS/TO"},
 {"concurso": 2, "data": "08/03/2008", "resultado": ["18","20"]}]
JSON
"$CLI" resultados importar --formato json --jogo TM "$tmp/tm.json" >"$tmp/o" 2>"$tmp/e" || falha "json: status"
grep -qx '1 concursos lidos, 1 novos; 1 linhas em tm.txt.' "$tmp/o" || falha "json: mensagem ($(cat "$tmp/o"))"
grep -qx 'Concursos ignorados (posição na lista): 2' "$tmp/e" || falha "json: ignoradas ($(cat "$tmp/e"))"
"$CLI" resultados mostrar --jogo TM --concurso 1 >"$tmp/o" 2>&1
grep -q 'PALMAS/TO' "$tmp/o" || falha "json: time ($(cat "$tmp/o"))"
echo '{"x": 1}' >"$tmp/ruim.json"
"$CLI" resultados importar --formato json --jogo TM "$tmp/ruim.json" >/dev/null 2>"$tmp/e" && falha "json ruim: status"
grep -q 'não é um histórico em JSON' "$tmp/e" || falha "json ruim: mensagem"

# The library: listed with the player's matrices; the smaller of a name is used; nothing written to it.
printf '2 Gerado pelo KEMBRA\r\n01 02 03 04 05 06\r\n01 02 03 07 08 09\r\n' >"$inst/matrizes/Matriz_9_6_3_6.txt"
mkdir -p Kembra_Matrizes
printf '1\r\n01 02 03 04 05 06\r\n' >Kembra_Matrizes/Matriz_12_6_4_6_3.txt
"$CLI" matrizes --jogo MS >"$tmp/o" 2>"$tmp/e" || falha "matrizes: status"
[ "$(cat "$tmp/o")" = "$(printf '12 / 6 / 4 se 6 prêmios 3\n9 / 6 / 3 se 6 prêmios 1\nTotal de matrizes: 2')" ] ||
  grep -qx 'Total de matrizes: 2' "$tmp/o" || falha "matrizes: lista ($(cat "$tmp/o"))"
"$CLI" gerar --numeros "11 12 13 14 15 16 17 18 19" --marcado 6 --garantia 3 --condicao 6 --usar-matriz \
  >"$tmp/o" 2>"$tmp/e" || falha "gerar: status ($(cat "$tmp/e"))"
[ "$(cat "$tmp/o")" = $'11 12 13 14 15 16\n11 12 13 17 18 19' ] || falha "gerar: matriz instalada ($(cat "$tmp/o"))"
# A larger matrix of the player's does not hide the library's; a smaller one wins.
printf '3\r\n01 02 03 04 05 06\r\n04 05 06 07 08 09\r\n01 02 03 07 08 09\r\n' >Kembra_Matrizes/Matriz_9_6_3_6.txt
"$CLI" gerar --numeros "11 12 13 14 15 16 17 18 19" --marcado 6 --garantia 3 --condicao 6 --usar-matriz >"$tmp/o" 2>/dev/null
[ "$(wc -l <"$tmp/o")" -eq 2 ] || falha "gerar: a menor vence"
# The compactor starts from the library's matrix (its stray line is reported) and writes only to the
# player's folder.
printf '3 Gerado pelo KEMBRA\r\n01 02 03 04 05 06\r\n01 02 03 04 07 08\r\nxx\r\n03 04 05 06 07 08\r\n' \
  >"$inst/matrizes/Matriz_8_6_4_6.txt"
cp "$inst/matrizes/Matriz_8_6_4_6.txt" "$tmp/antes"
"$CLI" matriz compactar --v 8 --k 6 --t 4 --m 6 --segundos 1 --semente 1 >"$tmp/o" 2>"$tmp/e" || falha "compactar: status"
grep -q '^Aviso: 1 linha(s) da matriz ignorada(s)\.$' "$tmp/e" || falha "compactar: não partiu da biblioteca ($(cat "$tmp/e"))"
cmp -s "$tmp/antes" "$inst/matrizes/Matriz_8_6_4_6.txt" || falha "compactar: biblioteca alterada"
[ "$(head -1 Kembra_Matrizes/Matriz_8_6_4_6.txt | tr -d '\r')" = "1 Gerado pelo KEMBRA" ] ||
  falha "compactar: menor não gravada na pasta do jogador"
# A verified closure smaller than the library's matrix is saved to the player's folder, never over the
# installed file.
sete=(--numeros "01 02 03 04 05 06 07" --marcado 6 --garantia 6 --condicao 6)
"$CLI" gerar "${sete[@]}" >"$tmp/c7" 2>/dev/null
{ printf '8 Gerado pelo KEMBRA\r\n'; sed 's/^ *//; s/$/\r/' "$tmp/c7"; printf '01 02 03 04 05 06\r\n'; } \
  >"$inst/matrizes/Matriz_7_6_6_6.txt"
cp "$inst/matrizes/Matriz_7_6_6_6.txt" "$tmp/antes"
"$CLI" verificar "$tmp/c7" "${sete[@]}" --completar --salvar-matriz >/dev/null 2>"$tmp/e" ||
  falha "salvar-matriz: status ($(cat "$tmp/e"))"
grep -qx 'Nova matriz salva.' "$tmp/e" || falha "salvar-matriz: mensagem ($(cat "$tmp/e"))"
cmp -s "$tmp/antes" "$inst/matrizes/Matriz_7_6_6_6.txt" || falha "salvar-matriz: biblioteca alterada"
[ "$(head -1 Kembra_Matrizes/Matriz_7_6_6_6.txt | tr -d '\r')" = "7 Gerado pelo KEMBRA" ] ||
  falha "salvar-matriz: não gravada na pasta do jogador"

# The shipped data of the repository: every game's history to August 2026.
export KEMBRA_DADOS="$REPO/data"
mkdir "$tmp/novo" && cd "$tmp/novo" || exit 1
"$CLI" resultados carregar --jogo MS >"$tmp/o" 2>"$tmp/e" || falha "repositório: status"
grep -q '^Resultados Baixados: 3047; de 3047 a 3047\.$' "$tmp/e" || falha "repositório: MS ($(cat "$tmp/e"))"
for par in ms:3047 qi:7097 lf:3767 lm:2965 ds1:2998 ds2:2998 tm:2431 dds:1277 mm:382; do
  [ "$(wc -l <"Kembra_Results/${par%%:*}.txt")" -eq "${par#*:}" ] || falha "repositório: ${par%%:*}"
done
[ "$(tail -1 Kembra_Results/mm.txt | tr -d '\r')" = "10 17 23 30 44 48 04 06" ] || falha "repositório: trevos"
"$CLI" matrizes --jogo MS >"$tmp/o" 2>/dev/null
grep -qx 'Total de matrizes: 0' "$tmp/o" && falha "repositório: biblioteca vazia"

ruins=(
  "resultados importar --formato xml --jogo MS a.xml"
  "resultados importar --formato json --jogo MS"
)
confereRuins

[ $falhas -eq 0 ] || exit 1
echo "ok"
