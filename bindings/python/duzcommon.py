"""The error that the modules duvidiv, zavedurud and duzadediv6 raise."""


class AutomationError(Exception):
    """An error raised by Duvidiv, Zavedurud or Duzadediv6.

    number is the automation error number as an unsigned 32-bit value
    (0x80040000 for the pattern compiler, 5 or 13 for the runtime's own
    errors), source names what raised it, description says what went wrong.
    """

    def __init__(self, number, source, description):
        super().__init__(number, source, description)
        self.number = number
        self.source = source
        self.description = description

    def __str__(self):
        return f"error 0x{self.number:08X} {self.source}: {self.description}"
