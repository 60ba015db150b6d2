#!/usr/bin/env bash
# kembra-cli estatisticas: the texts of each statistic, the refusals and the chart files.
set -u
CLI="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=comum.sh
. "$(dirname "$0")/comum.sh"

# Conference lines, a line with a group that is not a number, and results-file lines without the blank.
printf ' 05 07 00\r\n 07 03 x5\r\n 07 03 05\r\n00 03 09\r\n' >"$tmp/lm.txt"
printf ' 01 02 03 04 05 06\n' >"$tmp/um.txt"

"$CLI" estatisticas --jogo LM --resultados "$tmp/lm.txt" --frequencia >"$tmp/o" 2>"$tmp/e" || falha "frequencia: status"
[ "$(tr '\n' '|' <"$tmp/o")" = "00 / 2|03 / 2|05 / 2|07 / 2|09 / 1|" ] || falha "frequencia: $(cat "$tmp/o")"
grep -q '^1 linha de resultado ignorada' "$tmp/e" || falha "frequencia: linha ignorada ($(cat "$tmp/e"))"

"$CLI" estatisticas --jogo LM --resultados "$tmp/lm.txt" --atraso >"$tmp/o" 2>/dev/null || falha "atraso: status"
[ "$(sed -n '1p;3p;100p' "$tmp/o" | tr '\n' '|')" = " 3 / 01| 0 / 03| 0 / 00|" ] || falha "atraso: $(head -3 "$tmp/o")"
[ "$(wc -l <"$tmp/o")" -eq 100 ] || falha "atraso: linhas"

"$CLI" estatisticas --jogo LM --resultados "$tmp/lm.txt" --somas >"$tmp/o" 2>/dev/null || falha "somas: status"
[ "$(tr '\n' '|' <"$tmp/o")" = "12 / 2|15 / 1|" ] || falha "somas: $(cat "$tmp/o")"

# Exact ranks past 2^63 (Lotomania contest 2822), and +Milionária ranks its six numbers, not the trevos.
printf ' 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20\n 12 13 18 20 29 34 37 38 41 50 52 58 60 70 72 74 76 89 90 99\n' >"$tmp/lmcsn.txt"
"$CLI" estatisticas --jogo LM --resultados "$tmp/lmcsn.txt" --csn >"$tmp/o" 2>"$tmp/e" || falha "csn Lotomania: status"
[ "$(tr '\n' '|' <"$tmp/o")" = "1 / 1|2 / 497565381079031156777|" ] || falha "csn Lotomania: $(cat "$tmp/o")"
printf ' 01 02 03 04 05 06 01 02\n 01 02 03 04 05 07 05 06\n' >"$tmp/mmcsn.txt"
"$CLI" estatisticas --jogo MM --resultados "$tmp/mmcsn.txt" --csn >"$tmp/o" 2>"$tmp/e" || falha "csn MM: status"
[ "$(tr '\n' '|' <"$tmp/o")" = "1 / 1|2 / 2|" ] || falha "csn MM: $(cat "$tmp/o")"

"$CLI" estatisticas --jogo MS --resultados "$tmp/um.txt" --csn >"$tmp/o" 2>"$tmp/e"
[ $? -eq 1 ] || falha "csn com um resultado: status"
grep -qx 'Carregue pelo menos 2 resultados antes.' "$tmp/e" || falha "csn com um resultado: mensagem"

"$CLI" estatisticas --jogo MS --resultados "$tmp/lm.txt" --conjuntos 2 --minimo 2 >"$tmp/o" 2>"$tmp/e" || falha "conjuntos: status"
[ "$(cat "$tmp/o")" = "0000000002 ->  05 07 " ] || falha "conjuntos: $(cat "$tmp/o")"
grep -q '^1770 combinações processadas$' "$tmp/e" || falha "conjuntos: status ($(cat "$tmp/e"))"

"$CLI" estatisticas --jogo MS --resultados "$tmp/lm.txt" --ciclos --padrao "3 5 7" >"$tmp/o" 2>/dev/null || falha "ciclos: status"
[ "$(head -2 "$tmp/o" | tr '\n' '|')" = "Ciclo: 1  Qtd de Concursos: 2 ->  05 07 03|Ciclo: 2  Qtd de Concursos: 1 ->  03|" ] ||
  falha "ciclos: $(cat "$tmp/o")"

# Filter file: lines with 09 give no numbers, so the second cycle stays open.
printf 'Sem 09 | 00 | 00 | 01 |  09\r\n' >"$tmp/f.kbf"
if "$CLI" estatisticas --jogo MS --resultados "$tmp/lm.txt" --ciclos --padrao "03 05 07 09" --filtro "$tmp/f.kbf" >"$tmp/o" 2>"$tmp/e"; then
  grep -q 'Faltam 1 no concurso carregado de nº 4: 09$' "$tmp/o" && ! grep -q 'O Menor' "$tmp/o" || falha "ciclos com filtro: $(cat "$tmp/o")"
else
  falha "ciclos com filtro: status ($(cat "$tmp/e"))"
fi

for g in png svg; do
  "$CLI" estatisticas --jogo LM --resultados "$tmp/lm.txt" --frequencia --grafico "$tmp/g.$g" >/dev/null 2>"$tmp/e" ||
    falha "grafico $g: status ($(cat "$tmp/e"))"
  [ -s "$tmp/g.$g" ] || falha "grafico $g: arquivo"
done
head -c 8 "$tmp/g.png" | grep -q 'PNG' || falha "grafico png: formato"
grep -q '<svg' "$tmp/g.svg" || falha "grafico svg: formato"

ruins=(
  "estatisticas --jogo MS --resultados $tmp/lm.txt"
  "estatisticas --jogo MS --resultados $tmp/lm.txt --frequencia --somas"
  "estatisticas --jogo MS --resultados $tmp/lm.txt --frequencia --detalhar"
  "estatisticas --jogo MS --resultados $tmp/lm.txt --conjuntos 21"
  "estatisticas --jogo MS --resultados $tmp/lm.txt --ciclos --grafico $tmp/x.png"
  "estatisticas --jogo XX --resultados $tmp/lm.txt --frequencia"
)
confereRuins

# A missing file is a file error: one line naming it, status 1.
"$CLI" estatisticas --jogo MS --resultados $tmp/nao-existe.txt --frequencia >/dev/null 2>"$tmp/e"
st=$?
[ $st -eq 1 ] || falha "arquivo ausente: status $st"
grep -q 'nao-existe.txt' "$tmp/e" || falha "arquivo ausente: mensagem sem o nome"

# An empty results file or an empty filter is refused as filtrar refuses them: the message, status 1.
: >"$tmp/vazio.txt"
: >"$tmp/vazio.kbf"
for modo in --frequencia --atraso --somas --ciclos "--conjuntos 2"; do
  # shellcheck disable=SC2086
  "$CLI" estatisticas --jogo LM --resultados "$tmp/vazio.txt" $modo >"$tmp/o" 2>"$tmp/e"
  [ $? -eq 1 ] || falha "resultados vazios $modo: status"
  grep -qx "Carregue algum resultado antes." "$tmp/e" || falha "resultados vazios $modo: $(cat "$tmp/e")"
done
"$CLI" estatisticas --jogo LM --resultados "$tmp/lm.txt" --ciclos --filtro "$tmp/vazio.kbf" >"$tmp/o" 2>"$tmp/e"
[ $? -eq 1 ] || falha "filtro vazio: status"
grep -qx "Nenhum filtro válido em $tmp/vazio.kbf." "$tmp/e" || falha "filtro vazio: $(cat "$tmp/e")"

[ $falhas -eq 0 ] || exit 1
