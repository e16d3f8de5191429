# bash completion for kelvane: the command words, each command's options,
# and file names or fixed values after the options that take them.

_kelvane() {
    local cur prev cmd opts
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    if [[ $COMP_CWORD -eq 1 ]]; then
        COMPREPLY=($(compgen -W "gen apply verify slice libcheck help -help -version" -- "$cur"))
        return
    fi
    cmd=${COMP_WORDS[1]}
    case $cmd in
        gen) opts="-lib -netlist -out -top -mux-cell -icg -icg-file -clock-cell -ignore-cell -report -verbose -gof -lec -format -revised -keep-clock-tree -buf-cell -max-select-fanout -live-test-pin -json -progress" ;;
        apply) opts="-lib -netlist -eco -out -top -keep-unused -report -rewrite -json -progress" ;;
        verify) opts="-lib -top -report -verbose -golden -revised -json -progress" ;;
        slice) opts="-lib -netlist -out -top -progress" ;;
        libcheck) opts="-lib -verbose -json" ;;
        help)
            COMPREPLY=($(compgen -W "gen apply verify slice libcheck" -- "$cur"))
            return ;;
        *) return ;;
    esac
    case $prev in
        -format) COMPREPLY=($(compgen -W "innovus opensta" -- "$cur")); return ;;
        -rewrite) COMPREPLY=($(compgen -W "minimal full" -- "$cur")); return ;;
        -live-test-pin) COMPREPLY=($(compgen -W "or skip" -- "$cur")); return ;;
        -top|-mux-cell|-icg|-clock-cell|-ignore-cell|-buf-cell|-max-select-fanout) return ;;
        -lib|-netlist|-out|-eco|-icg-file|-gof|-lec|-revised|-golden|-json)
            COMPREPLY=($(compgen -f -- "$cur")); return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$opts -help" -- "$cur"))
    else
        COMPREPLY=($(compgen -f -- "$cur"))
    fi
}
complete -o filenames -F _kelvane kelvane
