# Bash completion of duzadediv6 and duvidiv: commands, options, the words that
# an option takes and the files that an argument names. Installed as
# completions/duzadediv6, with completions/duvidiv a link to it; whichever
# bash-completion loads first registers both commands.

# Reads COMP_WORDS up to the word being completed. $1 lists the options that
# take a value. Sets the caller's locals duz_cur (the text to complete),
# duz_option (the option whose value it is, if any), duz_prefix (what to put
# before each offer), duz_args (the arguments before it) and duz_dashdash (set
# once "--" ended the options). Where "=" breaks words, as it does by default,
# "--out=d" arrives as "--out" "=" "d".
_duz_scan() {
  local valued=" $1 " i word value
  duz_cur=${COMP_WORDS[COMP_CWORD]} duz_option="" duz_prefix="" duz_args=() duz_dashdash=""
  for ((i = 1; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    if [[ -n $duz_dashdash ]]; then
      duz_args+=("$word")
    elif [[ $word == -- ]]; then
      duz_dashdash=1
    elif [[ $valued == *" $word "* ]]; then
      value=$((i + 1))
      if [[ ${COMP_WORDS[value]} == = ]]; then
        if ((value == COMP_CWORD)); then duz_option=$word duz_cur=""; return; fi
        ((value++))
      fi
      if ((value == COMP_CWORD)); then duz_option=$word; return; fi
      i=$value
    elif [[ $word != -* ]]; then
      duz_args+=("$word")
    fi
  done
  # "--out=d" as one word, where "=" does not break words.
  if [[ -z $duz_dashdash && $duz_cur == --*=* && $valued == *" ${duz_cur%%=*} "* ]]; then
    duz_option=${duz_cur%%=*} duz_prefix="$duz_option=" duz_cur=${duz_cur#*=}
  fi
}

# Offers the words of $1 that begin with duz_cur.
_duz_words() {
  local word
  for word in $(compgen -W "$1" -- "$duz_cur"); do COMPREPLY+=("$duz_prefix$word"); done
}

# Offers folders and the files whose extension is one of $1 (any case); every
# file when $1 is empty.
_duz_files() {
  local extensions files file extension
  read -ra extensions <<<"$1"
  mapfile -t files < <(compgen -f -- "$duz_cur")
  compopt -o filenames 2>/dev/null
  for file in "${files[@]}"; do
    if [[ -d $file || -z $1 ]]; then
      COMPREPLY+=("$duz_prefix$file")
      continue
    fi
    for extension in "${extensions[@]}"; do
      [[ ${file,,} == *."$extension" ]] && COMPREPLY+=("$duz_prefix$file")
    done
  done
}

_duz_folders() {
  local folders folder
  mapfile -t folders < <(compgen -d -- "$duz_cur")
  compopt -o filenames 2>/dev/null
  for folder in "${folders[@]}"; do COMPREPLY+=("$duz_prefix$folder"); done
}

_duz_single_byte_codepages="437 850 874 1250 1251 1252 1253 1254 1255 1256 1257 1258 28591 28605"
_duz_double_byte_codepages="932 936 949 950"

_duzadediv6() {
  COMPREPLY=()
  local duz_cur duz_option duz_prefix duz_dashdash duz_args
  local commands="document check wizard install" command=document
  if ((COMP_CWORD > 1)) && [[ " $commands " == *" ${COMP_WORDS[1]} "* ]]; then
    command=${COMP_WORDS[1]}
  fi
  # Each command's options, and those of them that take a value.
  local options valued
  case $command in
    document)
      options="--style --codepage -q --quiet -v --verbose -j --jobs --format --no-site --out --footer --footer-file --check --disable --fail-under --warnings-as-errors"
      valued="--style --codepage -j --jobs --format --out --footer --footer-file --disable --fail-under" ;;
    check)
      options="--style --codepage -q --quiet -v --verbose -j --jobs --format --disable --fail-under --warnings-as-errors"
      valued="--style --codepage -j --jobs --format --disable --fail-under" ;;
    wizard)
      options="--script --codepage"
      valued="--codepage" ;;
    install)
      options="--script"
      valued="" ;;
  esac
  options+=" -h --help --version"

  _duz_scan "$valued"
  case $duz_option in
    --style) _duz_words "developer user" ;;
    --format)
      if [[ $command == check ]]; then _duz_words "text json"; else _duz_words "html json html,json json,html"; fi ;;
    --disable)
      # A comma-separated list: complete the name after the last comma.
      local before=""
      [[ $duz_cur == *,* ]] && before=${duz_cur%,*},
      duz_prefix+=$before duz_cur=${duz_cur##*,}
      _duz_words "undocumented param-unknown param-missing param-duplicate returns-on-sub empty-tag unused-private unknown-tag" ;;
    --codepage) _duz_words "$_duz_single_byte_codepages $_duz_double_byte_codepages" ;;
    --out) _duz_folders ;;
    --footer-file) _duz_files "" ;;
  esac
  [[ -n $duz_option ]] && return 0

  if [[ -z $duz_dashdash && $duz_cur == -* ]]; then
    _duz_words "$options"
  elif ((COMP_CWORD == 1)); then
    _duz_words "$commands"
    _duz_files "vbp vbg"
  elif [[ $command != install ]]; then
    # The command's own name is the first argument; one project follows.
    local taken=${#duz_args[@]}
    [[ $command == "${COMP_WORDS[1]}" ]] && ((taken--))
    ((taken == 0)) && _duz_files "vbp vbg"
  fi
  return 0
}

_duvidiv() {
  COMPREPLY=()
  local duz_cur duz_option duz_prefix duz_dashdash duz_args
  _duz_scan "--newline --bol-beg --eol-end --codepage --replace"
  case $duz_option in
    --newline) _duz_words "crlf lf cr" ;;
    --bol-beg | --eol-end) _duz_words "on off" ;;
    --codepage) _duz_words "$_duz_single_byte_codepages" ;;
  esac
  [[ -n $duz_option ]] && return 0

  if [[ -z $duz_dashdash && $duz_cur == -* ]]; then
    _duz_words "--newline --bol-beg --eol-end --codepage --matches --replace -h --help --version"
  elif ((${#duz_args[@]} == 1)); then
    # PATTERN came first; FILE is the text to search: Visual Basic sources
    # and plain text.
    _duz_files "bas cls frm ctl pag dob dsr vbp vbg txt log csv ini"
  fi
  return 0
}

complete -F _duzadediv6 duzadediv6
complete -F _duvidiv duvidiv
