#!/usr/bin/env bash
# kembra-cli run as users run it: output format, limits, stop by signal and argument errors.
set -u
CLI="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=comum.sh
. "$(dirname "$0")/comum.sh"

# Complete enumeration: 210 lines in lexicographic order, Label2 text on stderr.
"$CLI" gerar --numeros "01 02 03 04 05 06 07 08 09 10" --marcado 6 --garantia 6 --condicao 6 >"$tmp/o" 2>"$tmp/e"
[ $? -eq 0 ] || falha "enumeração: status"
[ "$(wc -l <"$tmp/o")" -eq 210 ] || falha "enumeração: 210 linhas"
[ "$(head -1 "$tmp/o")" = "01 02 03 04 05 06" ] || falha "enumeração: primeira linha"
[ "$(tail -1 "$tmp/o")" = "05 06 07 08 09 10" ] || falha "enumeração: última linha"
sort -c "$tmp/o" || falha "enumeração: ordem"
[ "$(cat "$tmp/e")" = "210" ] || falha "enumeração: texto final"

# Search with a ticket limit and fixed numbers, repeatable with a seed.
args=(gerar --numeros "3 5 7 9 11 13 15 17 19 21 23 25" --fixos "100 02" --marcado 8 --garantia 7 --condicao 8 --max 10 --semente 7)
"$CLI" "${args[@]}" >"$tmp/a" 2>"$tmp/e" || falha "busca: status"
"$CLI" "${args[@]}" >"$tmp/b" 2>/dev/null
cmp -s "$tmp/a" "$tmp/b" || falha "busca: mesma semente, mesmo fechamento"
[ "$(wc -l <"$tmp/a")" -eq 10 ] || falha "busca: 10 bilhetes"
grep -qvE '^02( [0-9]{2}){6} 00$' "$tmp/a" && falha "busca: formato ou fixos"
grep -qE '^10 fechados em [0-9.]+ combinações sorteadas de 924\.$' "$tmp/e" || falha "busca: texto final ($(cat "$tmp/e"))"

# Time limit.
"$CLI" gerar --numeros "$(seq -s ' ' 1 40)" --marcado 6 --garantia 5 --condicao 6 --segundos 1 >"$tmp/o" 2>"$tmp/e" || falha "segundos: status"
[ -s "$tmp/o" ] || falha "segundos: nenhum bilhete"

# Ctrl+C acts as Parar and still prints the closure.
"$CLI" gerar --numeros "$(seq -s ' ' 1 40)" --marcado 6 --garantia 5 --condicao 6 >"$tmp/o" 2>"$tmp/e" &
pid=$!
sleep 1
kill -INT $pid
wait $pid || falha "Ctrl+C: status"
[ -s "$tmp/o" ] || falha "Ctrl+C: nenhum bilhete"
grep -q 'fechados em' "$tmp/e" || falha "Ctrl+C: texto final"

# Bad arguments: exit 2 with a Portuguese message.
ruins=(
  "gerar --numeros 1,2,3,101 --marcado 2 --garantia 2 --condicao 2"
  "gerar --numeros 1,2,3 --marcado 5 --garantia 2 --condicao 2"
  "gerar --numeros 1,2,3 --marcado 2 --garantia 2 --condicao 2 --cor azul"
  "gerar --numeros 1,2,3 --marcado dois --garantia 2 --condicao 2"
  "gerar --numeros 1,2,2 --marcado 2 --garantia 2 --condicao 2"
  "gerar --numeros 1,2,3,61 --universo 60 --marcado 2 --garantia 2 --condicao 2"
  "gerar --numeros 1,2,3 --marcado 2 --garantia 2"
  "gerar --numeros 1,2,3 --marcado 2 --garantia 2 --condicao 2 --max 0"
  "sortear"
)
confereRuins

# verificar: the last line on stdout is the final counter text; the closure file may hold comments.
dez="01 02 03 04 05 06 07 08 09 10"
"$CLI" gerar --numeros "$dez" --marcado 6 --garantia 6 --condicao 6 >"$tmp/c210" 2>/dev/null
{ echo "// KEMBRA"; echo; cat "$tmp/c210"; } >"$tmp/c210com"
tail -n +2 "$tmp/c210" >"$tmp/c209"
cem="0 não fechados em 210 sorteios não repetidos. 100,000000% fechado aproximadamente"
verifica() { "$CLI" verificar "$@" --numeros "$dez" --marcado 6 --garantia 6 --condicao 6 2>"$tmp/e"; }
verifica "$tmp/c210com" >"$tmp/o" || falha "verificar: status"
[ "$(tail -1 "$tmp/o")" = "210. Sendo $cem" ] || falha "verificar completo ($(tail -1 "$tmp/o"))"
[ -s "$tmp/e" ] && falha "verificar: aviso inesperado ($(cat "$tmp/e"))"
verifica "$tmp/c209" --threads 1 >"$tmp/o" || falha "verificar sem a primeira: status"
menos1="209. Sendo 1 não fechados em 210 sorteios não repetidos. 99,523810% fechado aproximadamente"
[ "$(tail -1 "$tmp/o")" = "$menos1 Impossível garantir 1 acerto(s) de 6 ponto(s)." ] ||
  falha "verificar sem a primeira ($(tail -1 "$tmp/o"))"

# --completar appends the missing ticket at the end; the saved closure verifies on its own.
verifica "$tmp/c209" --completar --saida "$tmp/s" >"$tmp/o" || falha "completar: status"
[ "$(tail -1 "$tmp/o")" = "210. Sendo $cem" ] || falha "completar: texto ($(tail -1 "$tmp/o"))"
tr -d '\r' <"$tmp/s" >"$tmp/s2"
[ "$(tail -1 "$tmp/s2")" = "01 02 03 04 05 06" ] || falha "completar: bilhete acrescentado no fim"
grep -v '//' "$tmp/s2" | head -209 | cmp -s - "$tmp/c209" || falha "completar: fechamento original mantido em ordem"
verifica "$tmp/s" >"$tmp/o"
[ "$(tail -1 "$tmp/o")" = "210. Sendo $cem" ] || falha "completar: arquivo gravado"

# Threads split the draws without changing the counts; more than one prize has its own wording.
vinte="$(seq -s ' ' 1 20)"
"$CLI" gerar --numeros "$vinte" --marcado 6 --garantia 4 --condicao 6 --max 25 --semente 3 >"$tmp/c25" 2>/dev/null
for p in 1 2; do
  crit=(--numeros "$vinte" --marcado 6 --garantia 4 --condicao 6 --premios $p)
  "$CLI" verificar "$tmp/c25" "${crit[@]}" --threads 1 >"$tmp/a" 2>&1
  "$CLI" verificar "$tmp/c25" "${crit[@]}" --threads 2 >"$tmp/b" 2>&1
  cmp -s "$tmp/a" "$tmp/b" || falha "threads: prêmios $p ($(cat "$tmp/a") / $(cat "$tmp/b"))"
done
grep -qE '^25\. Cobertura [0-9]+ em 38760 sorteios não repetidos\.' "$tmp/a" || falha "prêmios 2: texto ($(cat "$tmp/a"))"

# Nothing to verify: message, status 1.
: >"$tmp/vazio"
verifica "$tmp/vazio" >"$tmp/o"
[ $? -eq 1 ] || falha "fechamento vazio: status"
grep -qx "Gere antes algum fechamento para poder testar a margem." "$tmp/e" || falha "fechamento vazio: mensagem"

# Ctrl+C acts as Parar: how far it got, the partial counts, no share; status 130.
sessenta="$(seq -s ' ' 1 60)"
"$CLI" gerar --numeros "$sessenta" --marcado 7 --garantia 6 --condicao 7 --max 200 --semente 1 >"$tmp/c200" 2>/dev/null
"$CLI" verificar "$tmp/c200" --numeros "$sessenta" --marcado 7 --garantia 6 --condicao 7 --completa >"$tmp/o" 2>"$tmp/e" &
pid=$!
sleep 1
kill -INT $pid
wait $pid
[ $? -eq 130 ] || falha "verificar Ctrl+C: status"
parcial='^Interrompido após [0-9.]+ de 386\.206\.920 sorteios \([0-9,]+ %\)\. 200\. Sendo [0-9]+ não fechados em [0-9]+ sorteios não repetidos\.'
grep -qE "$parcial Verificação interrompida: a garantia não foi conferida\.\$" "$tmp/o" ||
  falha "verificar Ctrl+C: texto ($(cat "$tmp/o"))"

# Bad arguments: exit 2 with a Portuguese message.
ruins=(
  "verificar --numeros 1,2,3 --marcado 2 --garantia 2 --condicao 2"
  "verificar $tmp/c210 $tmp/c209 --numeros 1,2,3 --marcado 2 --garantia 2 --condicao 2"
  "verificar $tmp/c210 --jogo XX --numeros 1,2,3 --marcado 2 --garantia 2 --condicao 2"
  "verificar $tmp/c210 --jogo LF --numeros 1,2,26 --marcado 2 --garantia 2 --condicao 2"
  "verificar $tmp/c210 --numeros 1,2,3 --marcado 2 --garantia 2"
  "verificar $tmp/c210 --numeros 1,2,3 --marcado 2 --garantia 2 --condicao 2 --threads 0"
  "verificar $tmp/c210 --numeros 1,2,3 --marcado 2 --garantia 3 --condicao 2"
)
confereRuins

# criterio: the game's start values, the given ones corrected, then the minimum and the texts.
"$CLI" criterio --jogo MS --apostar 10 >"$tmp/o" 2>"$tmp/e" || falha "criterio: status"
cat >"$tmp/esperado" <<'FIM'
apostar: 10
marcado: 6
garantia: 4
condicao: 6
fixo: 0
premios: 1
S: 115
minimo: 1,83
probabilidade: 2
regular: Fechamento irregular
descricao: O fechamento selecionado tem por objetivo cercar, entre os bilhetes gerados com 6 número(s) por aposta, no mínimo 1 bilhete(s) com 4 ponto(s) caso ocorra acerto de 6 número(s) variável(eis) entre 10 número(s) escolhido(s) dos 60 possíveis desta modalidade. Isso ocorre se o fechamento estiver 100% completo.
FIM
cmp -s "$tmp/o" "$tmp/esperado" || falha "criterio: Megasena 10/6/4/6 ($(cat "$tmp/o"))"
criterio() { "$CLI" criterio "$@" 2>/dev/null; }
criterio --jogo LF --apostar 18 | grep -qx 'S: 816' || falha "criterio: Lotofacil 18/15/11/15"
out=$(criterio --jogo MS --apostar 10 --garantia 6)
grep -qx 'minimo: 210,00' <<<"$out" && grep -qx 'regular: Fechamento regular' <<<"$out" || falha "criterio: regular"
out=$(criterio --jogo OU --universo 10 --apostar 20)
grep -qx 'apostar: 10' <<<"$out" && grep -qx 'condicao: 10' <<<"$out" || falha "criterio: universo de Outros"
criterio --jogo MS --fixo 3 --condicao 3 | grep -qx 'fixo: 2' || falha "criterio: fixo abaixo da condição"
criterio --jogo MS --marcado 40 | grep -qx 'marcado: 12' || falha "criterio: marcado corrigido"
criterio --jogo MS --apostar 60 --garantia 6 | grep -qx 'minimo: 50.063.860,00' || falha "criterio: milhares"
criterio --jogo MS --garantia 3 --condicao 2 --marcado 6 --apostar 8 | grep -qx 'garantia: 2' \
  || falha "criterio: garantia até a condição"
ruins=(
  "criterio"
  "criterio --jogo XX"
  "criterio --jogo L6M"
  "criterio --jogo MS --apostar dez"
  "criterio --jogo MS --universo 10"
)
confereRuins

# baixar: one URL into one file from a local server; a failure keeps the older file.
mkdir "$tmp/site"
printf 'versao 442\r\n' >"$tmp/site/versao.txt"
sobeServidor "$tmp/site"
trap 'kill $srv 2>/dev/null; rm -rf "$tmp"' EXIT
"$CLI" baixar "$site/versao.txt" "$tmp/baixado.txt" >"$tmp/o" 2>"$tmp/e" || falha "baixar: status"
cmp -s "$tmp/site/versao.txt" "$tmp/baixado.txt" || falha "baixar: conteúdo"
grep -q '^Baixando: 100%' "$tmp/e" || falha "baixar: progresso ($(cat "$tmp/e"))"
[ -s "$tmp/o" ] && falha "baixar: saída padrão inesperada"
echo antigo >"$tmp/baixado.txt"
"$CLI" baixar "$site/naoexiste.txt" "$tmp/baixado.txt" >/dev/null 2>"$tmp/e"
[ $? -eq 1 ] || falha "baixar 404: status"
grep -qx "Ocorreu erro ao tentar baixar o arquivo solicitado. Pode ser que ele não exista ou há erro de conexão com a Internet." "$tmp/e" ||
  falha "baixar 404: mensagem ($(cat "$tmp/e"))"
[ "$(cat "$tmp/baixado.txt")" = antigo ] || falha "baixar 404: arquivo anterior alterado"
[ "$(ls "$tmp" | grep -c '^baixado')" -eq 1 ] || falha "baixar 404: arquivo temporário deixado"
kill $srv
wait $srv 2>/dev/null
ruins=(
  "baixar"
  "baixar $site/versao.txt"
  "baixar $site/versao.txt $tmp/a $tmp/b"
  "baixar versao.txt $tmp/a"
  "baixar ftp://127.0.0.1/versao.txt $tmp/a"
  "baixar $site/versao.txt $tmp/a --cor azul"
)
confereRuins

# Matrices: a completed, 100 % verified closure is stored; gerar --usar-matriz applies it to other numbers.
crit=(--marcado 6 --garantia 4 --condicao 5)
mz="$tmp/matrizes"
"$CLI" gerar --numeros "01 02 03 04 05 06 07 08 09 10" "${crit[@]}" --max 8 --semente 3 >"$tmp/f" 2>/dev/null
"$CLI" verificar "$tmp/f" --numeros "01 02 03 04 05 06 07 08 09 10" "${crit[@]}" --salvar-matriz \
  --pasta-matrizes "$mz" >/dev/null 2>"$tmp/e"
[ -e "$mz/Matriz_10_6_4_5.txt" ] && falha "matriz: salva sem --completar"
"$CLI" verificar "$tmp/f" --numeros "01 02 03 04 05 06 07 08 09 10" "${crit[@]}" --completar --semente 1 \
  --salvar-matriz --saida "$tmp/g" --pasta-matrizes "$mz" >/dev/null 2>"$tmp/e" || falha "matriz: salvar status"
grep -qx 'Nova matriz salva\.' "$tmp/e" || falha "matriz: mensagem ao salvar"
n=$(grep -vc '//' "$tmp/g")
[ "$(head -1 "$mz/Matriz_10_6_4_5.txt" | tr -d '\r')" = "$n Gerado pelo KEMBRA" ] || falha "matriz: cabeçalho"
[ "$(wc -l <"$mz/Matriz_10_6_4_5.txt")" -eq $((n + 1)) ] || falha "matriz: linhas"
head -2 "$mz/Matriz_10_6_4_5.txt" | tail -1 | grep -qE $'^[0-9]{2}( [0-9]{2}){5}\r$' || falha "matriz: formato"
cp "$mz/Matriz_10_6_4_5.txt" "$tmp/antes"
# Not smaller than the stored one: the file stays as it was.
"$CLI" verificar "$tmp/g" --numeros "01 02 03 04 05 06 07 08 09 10" "${crit[@]}" --completar --semente 1 \
  --salvar-matriz --pasta-matrizes "$mz" >/dev/null 2>"$tmp/e" || falha "matriz: não menor, status"
cmp -s "$tmp/antes" "$mz/Matriz_10_6_4_5.txt" || falha "matriz: substituída sem ser menor"
# Fixed numbers are added to every ticket of the stored matrix.
"$CLI" gerar --numeros "11 12 13 14 15 16 17 18 19 20" --fixos "01 02" --marcado 8 --garantia 6 --condicao 7 \
  --usar-matriz --pasta-matrizes "$mz" >"$tmp/o" 2>"$tmp/e" || falha "usar matriz: status"
[ "$(wc -l <"$tmp/o")" -eq "$n" ] || falha "usar matriz: $n bilhetes"
grep -qvE '^01 02 (1[1-9]|20)( (1[1-9]|20)){5}$' "$tmp/o" && falha "usar matriz: fixos e números"
grep -q '^Matriz carregada\.' "$tmp/e" || falha "usar matriz: mensagem"
# An index beyond the numbers: incompatible, nothing generated.
printf '1\r\n01 02 03 04 05 11\r\n' >"$mz/Matriz_10_6_4_5.txt"
"$CLI" gerar --numeros "11 12 13 14 15 16 17 18 19 20" "${crit[@]}" --usar-matriz --pasta-matrizes "$mz" \
  >"$tmp/o" 2>"$tmp/e" && falha "matriz incompatível: status"
[ -s "$tmp/o" ] && falha "matriz incompatível: bilhetes"
grep -q 'não é um arquivo compatível com o KEMBRA\. Verifique\.$' "$tmp/e" || falha "matriz incompatível: mensagem"
# No matrix stored: the enumeration, as without the option.
"$CLI" gerar --numeros "01 02 03 04 05 06 07" --marcado 6 --garantia 6 --condicao 6 --usar-matriz \
  --pasta-matrizes "$tmp/vazia" >"$tmp/o" 2>"$tmp/e" || falha "sem matriz: status"
[ "$(wc -l <"$tmp/o")" -eq 7 ] || falha "sem matriz: 7 bilhetes"
grep -q '^Nenhuma matriz guardada' "$tmp/e" || falha "sem matriz: aviso"

# matrizes: the list entries of the stored matrices that fit the game, then the count.
mdir="$tmp/lista"
mkdir -p "$mdir"
printf '1\r\n01 02 03 04 05 06\r\n' >"$mdir/Matriz_12_6_4_6_3.txt"
printf '1\r\n01 02 03 04\r\n' >"$mdir/Matriz_10_4_2_4.txt"
"$CLI" matrizes --jogo MS --pasta "$mdir" >"$tmp/o" 2>"$tmp/e" || falha "matrizes: status"
[ "$(cat "$tmp/o")" = "$(printf '12 / 6 / 4 se 6 prêmios 3\nTotal de matrizes: 1')" ] || falha "matrizes MS: $(cat "$tmp/o")"
"$CLI" matrizes --jogo MS --fixo 2 --pasta "$mdir" >"$tmp/o" 2>"$tmp/e" || falha "matrizes fixo: status"
grep -qx '12 / 6 / 4 se 6 prêmios 1' "$tmp/o" || falha "matrizes fixo 2: $(cat "$tmp/o")"
printf '1\r\n' >"$mdir/Matriz_9_x_4_6.txt"
"$CLI" matrizes --jogo MS --pasta "$mdir" >"$tmp/o" 2>"$tmp/e" || falha "matrizes: nome ruim, status"
grep -q 'está com erro de nomenclatura. O arquivo foi ignorado.' "$tmp/e" || falha "matrizes: aviso de nome ruim"

# filtrar: every entry of the .kbf file active; kept tickets on stdout, the count text on stderr.
printf 'Manter 1 a 3 | 01 | 03 | 01 |  05 10 15\r\nlinha sem separador\r\nSoma | 04 ||| 10 || 100\r\n' >"$tmp/f.kbf"
printf '05 06 07\n01 02 03\n// nota\n10 20 30\n90 91 92\n' >"$tmp/b.txt"
"$CLI" filtrar --filtro "$tmp/f.kbf" --descartes 1 "$tmp/b.txt" >"$tmp/o" 2>"$tmp/e" || falha "filtrar: status"
[ "$(cat "$tmp/o")" = "$(printf '05 06 07\n10 20 30')" ] || falha "filtrar: mantidos $(cat "$tmp/o")"
[ "$(tail -1 "$tmp/e")" = "2. Sendo 2 eliminados pelo filtro." ] || falha "filtrar: contagem $(tail -1 "$tmp/e")"
[ "$(grep -c 'ELIMINADO POR' "$tmp/e")" -eq 1 ] || falha "filtrar: descartes além do pedido"
printf 'X | 01 | 01 | 19 |  1\r\n' >"$tmp/csn.kbf"
ruins=("filtrar" "filtrar --filtro $tmp/csn.kbf $tmp/b.txt")
confereRuins

# Closure files: --saida writes the commented header in Windows-1252 with CR LF; verificar reads it back
# (accents and all) and, with the same criterion, writes the same bytes.
ms=(--jogo MS --numeros "01 02 03 04 05 06 07" --fixos 10 --marcado 6 --garantia 6 --condicao 6)
"$CLI" gerar "${ms[@]}" --saida "$tmp/ms.txt" >"$tmp/o" 2>"$tmp/e" || falha "gerar --saida: status"
[ -s "$tmp/o" ] && falha "gerar --saida: bilhetes na saída padrão"
printf '// Modalidade........: MS\r\n// N\xfameros...........: 8\r\n// Marcados..........: 6\r\n// Fixos.............: 1\r\n// Garantia..........: 6\r\n// Condi\xe7\xe3o..........: 6\r\n// N\xfameros Vari\xe1veis.: 01 02 03 04 05 06 07\r\n// N\xfameros Fixos.....: 10\r\n' >"$tmp/cab"
head -8 "$tmp/ms.txt" | cmp -s - "$tmp/cab" || falha "gerar --saida: cabeçalho ($(head -8 "$tmp/ms.txt" | od -c | head -5))"
[ "$(tail -n +9 "$tmp/ms.txt" | grep -cE $'^0[1-7]( 0[1-7]| 10){5}\r$')" -eq 21 ] || falha "gerar --saida: 21 bilhetes"
"$CLI" verificar "$tmp/ms.txt" "${ms[@]}" --saida "$tmp/ms2.txt" >"$tmp/o" 2>"$tmp/e" || falha "ida e volta: status"
[ -s "$tmp/e" ] && falha "ida e volta: aviso inesperado ($(cat "$tmp/e"))"
cmp -s "$tmp/ms.txt" "$tmp/ms2.txt" || falha "ida e volta: arquivo diferente"
"$CLI" gerar "${ms[@]}" --saida "$tmp/naoexiste/ms.txt" >/dev/null 2>"$tmp/e"
[ $? -eq 1 ] || falha "gravação impossível: status"
grep -q "^Erro ao gerar o arquivo $tmp/naoexiste/ms.txt: " "$tmp/e" || falha "gravação impossível: mensagem"

# --filtro: every entry of the file active while generating or when writing the verified closure back.
printf 'SEM 07 | 01 | 06 | 02 |  07\r\n' >"$tmp/sem07.kbf"
"$CLI" verificar "$tmp/ms.txt" "${ms[@]}" --filtro "$tmp/sem07.kbf" --saida "$tmp/ms3.txt" >"$tmp/o" 2>"$tmp/e" ||
  falha "verificar --filtro: status"
grep -qx 'Total eliminado pelo filtro: 15' "$tmp/e" || falha "verificar --filtro: total ($(cat "$tmp/e"))"
grep -q 'Total eliminado pelo filtro: 15 ' "$tmp/o" || falha "verificar --filtro: contador"
[ "$(grep -vc '//' "$tmp/ms3.txt")" -eq 6 ] && ! grep -q '07' <(grep -v '//' "$tmp/ms3.txt") ||
  falha "verificar --filtro: bilhetes gravados"
"$CLI" gerar --numeros "$vinte" --marcado 6 --garantia 4 --condicao 6 --max 5 --semente 3 --filtro "$tmp/sem07.kbf" \
  >"$tmp/o" 2>"$tmp/e" || falha "gerar --filtro busca: status"
[ "$(wc -l <"$tmp/o")" -eq 5 ] && ! grep -qw 07 "$tmp/o" || falha "gerar --filtro busca: bilhetes ($(cat "$tmp/o"))"
grep -qE '^Total eliminado pelo filtro: [1-9][0-9]*$' "$tmp/e" || falha "gerar --filtro busca: total"
# "Não permitir repetições" sees the closure grow: two 6-number tickets out of 8 numbers share at least 4.
printf 'REPETE | 04 | 06 | 13 |  01\r\n' >"$tmp/repete.kbf"
"$CLI" gerar --numeros "$(seq -s ' ' 1 8)" --marcado 6 --garantia 6 --condicao 6 --filtro "$tmp/repete.kbf" \
  >"$tmp/o" 2>"$tmp/e" || falha "gerar --filtro repetições: status"
[ "$(cat "$tmp/o")" = "01 02 03 04 05 06" ] || falha "gerar --filtro repetições: $(cat "$tmp/o")"
grep -qx 'Total eliminado pelo filtro: 27' "$tmp/e" || falha "gerar --filtro repetições: total"

# Ticket input: any text with numbers; --marcado keeps the lines of that size; "//" marks a comment.
printf '1-2-3-45-123-9\r\n7,12;3;4\r\n// 01 02 03 04\r\n\r\n' >"$tmp/texto.txt"
"$CLI" limitar "$tmp/texto.txt" --quantidade 5 --ordem inicio --marcado 4 >"$tmp/o" 2>"$tmp/e" || falha "leitura: status"
[ "$(cat "$tmp/o")" = "$(printf '01 02 03 45\n03 04 07 12')" ] || falha "leitura: marcado 4 ($(cat "$tmp/o"))"
"$CLI" limitar "$tmp/texto.txt" --quantidade 5 --marcado 5 >"$tmp/o" 2>/dev/null
[ -s "$tmp/o" ] && falha "leitura: marcado 5"

# combinar: the disjoint unions of every pair of lines, in order.
printf '01 02\n03 04\n05 06\n01 03\n// comentário\n01 02 03\n' >"$tmp/pares.txt"
"$CLI" combinar "$tmp/pares.txt" 2 "$tmp/pares.txt" 2 >"$tmp/o" 2>"$tmp/e" || falha "combinar: status"
cat >"$tmp/esperado" <<'FIM'
01 02 03 04
01 02 05 06
01 02 03 04
03 04 05 06
01 02 05 06
03 04 05 06
01 03 05 06
01 03 05 06
FIM
cmp -s "$tmp/o" "$tmp/esperado" || falha "combinar: pares ($(cat "$tmp/o"))"
grep -qx 'Total resultante: 8' "$tmp/e" || falha "combinar: total"
"$CLI" combinar "$tmp/pares.txt" 2 "$tmp/pares.txt" 3 >"$tmp/o" 2>/dev/null
[ "$(cat "$tmp/o")" = "01 02 03 05 06" ] || falha "combinar: pares e trincas"

# limitar: the quantity falls to the closure size; each order; cuts keep numbers of their own ticket.
printf '01 02 03\n04 05 06\n07 08 09\n10 11 12\n13 14 15\n' >"$tmp/c5"
"$CLI" limitar "$tmp/c5" --quantidade 10 --ordem inicio >"$tmp/o" 2>"$tmp/e" || falha "limitar: status"
cmp -s "$tmp/o" "$tmp/c5" || falha "limitar inicio: $(cat "$tmp/o")"
grep -qx '5 bilhete(s) obtido(s) de 5 pedido(s).' "$tmp/e" || falha "limitar: contagem ($(cat "$tmp/e"))"
"$CLI" limitar "$tmp/c5" --quantidade 2 --ordem fim >"$tmp/o" 2>/dev/null
[ "$(cat "$tmp/o")" = "$(printf '13 14 15\n10 11 12')" ] || falha "limitar fim: $(cat "$tmp/o")"
"$CLI" limitar "$tmp/c5" --quantidade 10 --semente 4 >"$tmp/a" 2>/dev/null || falha "limitar aleatório: status"
"$CLI" limitar "$tmp/c5" --quantidade 10 --semente 4 >"$tmp/b" 2>/dev/null
cmp -s "$tmp/a" "$tmp/b" || falha "limitar aleatório: mesma semente"
sort "$tmp/a" | cmp -s - "$tmp/c5" || falha "limitar aleatório: todos os bilhetes uma vez"
"$CLI" limitar "$tmp/c5" --quantidade 5 --numeros 2 --ordem inicio --semente 1 >"$tmp/o" 2>/dev/null
paste -d' ' "$tmp/o" "$tmp/c5" | awk 'NF != 5 || index($0, $1) == 0 || index(substr($0, 7), $1) == 0 ||
  index(substr($0, 7), $2) == 0 { bad = 1 } END { exit bad }' || falha "limitar cortando: $(cat "$tmp/o")"
printf '01 02\n01 02\n01 02\n' >"$tmp/repetidos"
"$CLI" limitar "$tmp/repetidos" --quantidade 3 >"$tmp/o" 2>"$tmp/e" || falha "limitar repetidos: status"
[ "$(cat "$tmp/o")" = "01 02" ] && grep -qx '1 bilhete(s) obtido(s) de 3 pedido(s).' "$tmp/e" ||
  falha "limitar repetidos: $(cat "$tmp/o") / $(cat "$tmp/e")"

# filtrar: the CSN is taken over the game's pool and --marcado.
"$CLI" filtrar --filtro "$tmp/csn.kbf" --jogo MS --marcado 3 "$tmp/b.txt" >"$tmp/o" 2>/dev/null || falha "csn: status"
[ "$(cat "$tmp/o")" = "01 02 03" ] || falha "csn: $(cat "$tmp/o")"

ruins=(
  "combinar $tmp/pares.txt 2 $tmp/pares.txt"
  "combinar $tmp/pares.txt 0 $tmp/pares.txt 2"
  "limitar $tmp/c5"
  "limitar $tmp/c5 --quantidade 2 --ordem meio"
  "limitar $tmp/c5 $tmp/c5 --quantidade 2"
  "limitar $tmp/c5 --quantidade 2 --numeros 0"
  "filtrar --filtro $tmp/csn.kbf --jogo MS $tmp/b.txt"
)
confereRuins

if [ $falhas -ne 0 ]; then
  echo "$falhas falha(s)"
  exit 1
fi
echo "ok"
